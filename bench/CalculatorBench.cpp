// The calculator's costs a user feels: one keystroke in a long expression
// (retokenizing the input and typesetting the live formula picture), and
// sending a changed graph in a full document through the controller (the
// commit with its undo snapshot and the redraw of a 1280 x 800 area).

#include "bench/BenchScene.h"
#include "plot/formula/FormulaPicture.h"
#include "ui/calculator/CalcForm.h"
#include "ui/calculator/CalculatorInput.h"
#include "ui/calculator/OwnerSend.h"
#include "ui/controller/DocumentController.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace veltar;

// 200 characters of a typical long definition.
QString LongExpression() {
    QString text = QStringLiteral("Sum(k,1,5,sin(k x)/k)+a x^2/4-cos(2x+1)/(x^2+1)+Sqrt(abs x)");
    while (text.size() < 200) text += QStringLiteral("+e^(-x^2)/3");
    return text.left(200);
}

void CalculatorKeystroke(benchmark::State& state) {
    bench::ResetScene();
    const QString text = LongExpression();
    CalculatorInput input;
    int cursor = 100;
    for (auto _ : state) {
        input.setText(text, cursor);
        FormulaPictureRequest request;
        request.dispType = input.dispType();
        request.height = int(CalcForm::kBaseTextSize * 2.5);
        request.size = int(CalcForm::kBaseTextSize * 1.5);
        request.fixedHeight = true;
        benchmark::DoNotOptimize(DrawFormulaPicture(request).image.bits());
        cursor = cursor == 100 ? 101 : 100;
    }
}

const char16_t* const kGraphs[20] = {
    u"a x^2/4",        u"sin(a x)",  u"x^3/10 - x",       u"cos 2x + 1",  u"1/x",
    u"tan x",          u"x/(x^2-1)", u"e^(-x^2)",         u"Sqrt(abs x)", u"x^4/50 - x^2/2",
    u"sin x + cos 3x", u"ln[x]",     u"(x+1)(x-2)/(x-3)", u"2sin(x/2)",   u"[x] - 2",
    u"Cbrt(x)",        u"x^5/500",   u"1/(x^2+1)",        u"log(2,x+1)",  u"Sum(k,1,5,sin(kx)/k)",
};

void CommitChangedGraph(benchmark::State& state) {
    bench::ResetScene();
    for (int k = 1; k <= 20; ++k) bench::Compile(Doc().Yfx[k].equation, kGraphs[k - 1], mode::Graph);
    DocumentController controller;
    controller.setViewSize(1280, 800);
    controller.setArea(-8, -5, 8, 5);
    controller.redrawNow(true);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        SendToOwner(controller, {OwnerKind::Graph, 1},
                    wide ? QStringLiteral("a x^2/5") : QStringLiteral("a x^2/4"), SendKind::Definition);
        controller.redrawNow();
    }
}

BENCHMARK(CalculatorKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(CommitChangedGraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
