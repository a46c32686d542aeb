// Holding a parameter's step button over the twenty-graph drawing at
// 1280 x 800: one step of the held button from the click to the repainted
// graph window and data panel (the value edit and the formula rows).  The
// held loop calls the same step as a click; the fake repeat clock is not
// involved, so the figure is the cost of one step.

#include "bench/TwentyGraphs.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/EditorOpener.h"
#include "ui/panel/ParameterRow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

using namespace veltar;

// The press steps (a held button repeats the same step); the release ends the gesture.
void PressAndRelease(QWidget& button) {
    const QPointF centre = QRectF(button.rect()).center();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
}

void HeldStepButtonStep(benchmark::State& state) {
    bench::Setup();
    DocumentController controller;
    TGraphAreaForm graphArea(controller);
    EditorOpener editors;
    DataPanel panel(controller, editors);
    controller.setViewSize(1280, 800);
    controller.setArea(-8, -5, 8, 5);
    emit controller.documentReplaced();
    graphArea.show();
    panel.show();
    controller.redrawNow(true);
    ParameterRow* a = panel.parameterRow(1);
    if (!a || !a->isVisibleTo(&panel)) {
        state.SkipWithError("the parameter a has no row");
        return;
    }
    const int drawsBefore = controller.drawCount();
    bool up = true;
    for (auto _ : state) {
        QToolButton* button = up ? a->upButton() : a->downButton();
        PressAndRelease(*button);
        controller.redrawNow();
        graphArea.paintBox()->repaint();
        panel.repaint();
        up = !up;
    }
    if (controller.drawCount() - drawsBefore != int(state.iterations()))
        state.SkipWithError("a step did not redraw the drawing");
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HeldStepButtonStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
