// Typesetting the formulas of a full document as the data panel shows them:
// 20 graphs, 9 relations, 22 points and 8 user functions, laid out to fit a
// row (layout only), and drawn into their row pictures.

#include "engine/compiler/Compiler.h"
#include "plot/formula/FormulaLayout.h"
#include "plot/formula/FormulaPicture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace veltar;

// Both benchmarks use the same sizes: the font height goes to FitFormula and request.size, the row
// height to FitFormula and request.height.
constexpr int kFontHeight = 20;
constexpr int kRowHeight = 30;

// Together with the relations, points and functions below, these make 59 formulas (20 + 9 + 22 +
// 8).
const char16_t* const kGraphs[20] = {
    u"a x^2/4",
    u"sin(a x)",
    u"x^3/10 - x",
    u"cos 2x + 1",
    u"1/x",
    u"tan x",
    u"Sum(k,1,5,sin(kx)/k)",
    u"x/(x^2-1)",
    u"e^(-x^2)",
    u"Sqrt(abs x)",
    u"x^4/50 - x^2/2",
    u"sin x + cos 3x",
    u"ln[x]",
    u"(x+1)(x-2)/(x-3)",
    u"2sin(x/2)",
    u"[x] - 2",
    u"Cbrt(x)",
    u"x^5/500",
    u"1/(x^2+1)",
    u"log(2,x+1)",
};

const char16_t* const kRelations[9] = {
    u"x^2+y^2<=a^2", u"y>=x^2-1",          u"x^2/4+y^2/9=1", u"y<sin x", u"[x]+[y]<=2",
    u"x^2-y^2=1",    u"(x-1)^2+(y-2)^2=4", u"y<=1/(x^2+1)",  u"x y=1",
};

const char16_t* const kPoints[22] = {
    u"(a,a^2)",          u"(2cos@,2sin@)",  u"Ccentr(A,B,C)", u"mid(A,B)",     u"rot(P,O,Pi/3)",
    u"Gcentr(A,B,C)",    u"intr(A,B,C,D)",  u"(1,2)",         u"(-3,1)",       u"(4,-2)",
    u"Icentr(A,B,C)",    u"Hcentr(A,B,C)",  u"perp(P,A,B)",   u"(t,Sqrt(t))",  u"(a/2,1/(a+1))",
    u"Ecentr(A,B,C)",    u"(cos t,sin 2t)", u"Ptan(P,C,2)",   u"mid(A,B,1,2)", u"(f(a),g(a))",
    u"polygon(t,A,B,C)", u"(0,0)",
};

const char16_t* const kFunctions[8] = {
    u"x^2-2x",   u"Sum(k,1,n,x^k/k)", u"Intgr(t,0,x,t^2)",     u"Sqrt(x^2+y^2)",
    u"log(2,x)", u"Product(k,1,n,k)", u"e^(-x^2/2)/Sqrt(2Pi)", u"Cbrt(x)+1",
};

// Each text goes through TokenizeText with an empty TokenSet, and only its dispType is kept, since
// that is what the layout and the pictures take; the result follows the order graphs, relations,
// points, functions.
std::vector<std::u16string> DocumentFormulas() {
    std::vector<std::u16string> formulas;
    auto add = [&formulas](const char16_t* text) {
        // A fresh cursor of 0 for each text, so every formula is read from its start.
        int cursor = 0;
        formulas.push_back(TokenizeText(text, cursor, TokenSet{}).dispType);
    };
    for (const char16_t* text : kGraphs) add(text);
    for (const char16_t* text : kRelations) add(text);
    for (const char16_t* text : kPoints) add(text);
    for (const char16_t* text : kFunctions) add(text);
    return formulas;
}

void FormulaLayoutDocument(benchmark::State& state) {
    // The formulas are built once, before the timed loop, so only the fitting is measured.
    const std::vector<std::u16string> formulas = DocumentFormulas();
    for (auto _ : state)
        for (const std::u16string& f : formulas)
            benchmark::DoNotOptimize(FitFormula(f, kFontHeight, kRowHeight).width());
}

void FormulaPicturesDocument(benchmark::State& state) {
    const std::vector<std::u16string> formulas = DocumentFormulas();
    // One request serves every formula; its sizes are set once and only dispType changes per
    // iteration.
    FormulaPictureRequest request;
    request.height = kRowHeight;
    request.size = kFontHeight;
    request.maxScale = 1.5;
    for (auto _ : state)
        for (const std::u16string& f : formulas) {
            // Overwriting dispType here is all that separates one picture from the next.
            request.dispType = f;
            benchmark::DoNotOptimize(DrawFormulaPicture(request).image.width());
        }
}

BENCHMARK(FormulaLayoutDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(FormulaPicturesDocument)->Unit(benchmark::kMillisecond);

} // namespace
