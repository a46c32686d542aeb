// Holding a parameter's step button over the twenty-graph drawing at
// 1280 x 800: one repeat of the held button's loop (a step and its drawing)
// to the repainted graph window and data panel (the value edit and the
// formula rows).  A fake clock makes every repeat due at once.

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

void SendMouse(QWidget& button, QEvent::Type type) {
    const QPointF centre = QRectF(button.rect()).center();
    QMouseEvent event(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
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
    // The button is held: every repeat of the held loop steps and draws.
    std::int64_t now = 0;
    a->setClock([&now] { return now; });
    SendMouse(*a->upButton(), QEvent::MouseButtonPress);
    const int drawsBefore = controller.drawCount();
    for (auto _ : state) {
        now += 1000;
        a->repeatTick();
        graphArea.paintBox()->repaint();
        panel.repaint();
    }
    if (controller.drawCount() - drawsBefore != int(state.iterations()))
        state.SkipWithError("a step did not redraw the drawing");
    SendMouse(*a->upButton(), QEvent::MouseButtonRelease);
    state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HeldStepButtonStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
