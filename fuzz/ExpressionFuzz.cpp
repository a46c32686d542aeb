// libFuzzer target: arbitrary bytes as the text of an expression.  The text
// is compiled in the modes of plain values, graphs, relations and user
// functions; whatever compiles is evaluated by the scalar and the row
// evaluator, in real and in complex mode.  Nothing may crash, hang or trip
// a sanitizer, whatever the text; long loops end at the input's budget.

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineReset.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"
#include "engine/values/Row.h"
#include "fuzz/FuzzBudget.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace veltar;

// Longer inputs add nothing that shorter ones cannot reach, only time.
constexpr std::size_t kMaxInputBytes = 4096;
// The evaluations of one input (FuzzBudget.h).
constexpr std::int64_t kBudgetMilliseconds = 20;

fuzz::BudgetHost& Host() {
    static fuzz::BudgetHost host(kBudgetMilliseconds);
    return host;
}

// Number of bytes of the UTF-8 sequence that `lead` starts, 0 if it starts none.
int SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The code point of the well-formed sequence at data[0..length), or -1.
long DecodeSequence(const std::uint8_t* data, int length) {
    static constexpr long kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    long code = data[0] & kLeadMask[length];
    for (int k = 1; k < length; ++k) {
        if ((data[k] & 0xC0) != 0x80) return -1;
        code = (code << 6) | (data[k] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length] || code > 0x10FFFF || surrogate ? -1 : code;
}

void AppendUtf16(std::u16string& text, long code) {
    if (code < 0x10000) {
        text += char16_t(code);
        return;
    }
    code -= 0x10000;
    text += char16_t(0xD800 + (code >> 10));
    text += char16_t(0xDC00 + (code & 0x3FF));
}

// UTF-8 to UTF-16; every byte that does not start a well-formed sequence
// becomes U+FFFD.
std::u16string DecodeUtf8(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size;) {
        const int length = SequenceLength(data[i]);
        const long code = length > 0 && i + length <= size ? DecodeSequence(data + i, length) : -1;
        AppendUtf16(text, code < 0 ? 0xFFFD : code);
        i += code < 0 ? 1 : std::size_t(length);
    }
    return text;
}

// A drawing area 40 columns wide showing x from -5 to 5, y fixed at 0.5.
struct SampleRows {
    TAValue x;
    TAValue y;
    RowResult result;
    EvalAxis axis{0, 40};

    SampleRows() {
        for (int column = kRowLow; column <= kRowHigh; ++column)
            x.D(column) = MakeReal(-5 + 10 * Extended(column) / axis.VHigh);
        x.constance = false;
        y.fill(MakeReal(0.5L));
    }
};

SampleRows& Rows() {
    static SampleRows rows;
    return rows;
}

void EvaluateScalarAndRow(const TVeltarfunction& f) {
    Tvalue value;
    EvalFunction(f, MakeReal(0.5L), MakeReal(-0.25L), value, 0);
    SampleRows& rows = Rows();
    RowRequest request;
    request.f = &f;
    request.x = &rows.x;
    request.y = &rows.y;
    request.axis = rows.axis;
    request.recomputeGraphs = true;
    EvalRow(request, rows.result);
    rows.result.values();
}

// Inputs may call the user function f.  It is defined here and never from
// the input: the program refuses circular definitions before they reach the
// evaluator, so an input must not be able to call itself.  It compiles alike
// after every reset, so it is compiled once per mode and copied into its slot.
void DefineUserFunction(bool complexMode) {
    static std::array<std::optional<TVeltarfunction>, 2> compiled;
    std::optional<TVeltarfunction>& f = compiled[complexMode];
    if (!f) {
        f.emplace();
        f->TextType = u"x^2-y";
        CompileText(*f, mode::UserFunction, false);
    }
    Doc().Usr[1] = *f;
}

constexpr std::array kCompileModes = {mode::Plain, mode::Graph, mode::Relation, mode::UserFunction};

// The text compiled in each mode, or nothing where it does not compile.
using CompiledForms = std::array<std::optional<TVeltarfunction>, kCompileModes.size()>;

std::optional<TVeltarfunction> Compiled(const std::u16string& text, int compileMode) {
    TVeltarfunction f;
    f.TextType = text;
    if (!CompileText(f, compileMode, true)) return std::nullopt;
    return f;
}

// Starts the state of one pass: a new drawing in real or complex mode.
void StartPass(bool complexMode) {
    ResetEngine();
    Host().start();
    Settings().ComplexMode = complexMode;
    DefineUserFunction(complexMode);
}

} // namespace

// The compiler reads neither the complex mode nor anything an evaluation
// changes, and each pass starts from the same reset: a text compiles alike in
// both passes, so it is compiled in the real pass and its forms are evaluated
// again in the complex one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInputBytes) return 0;
    const std::u16string text = DecodeUtf8(data, size);
    CompiledForms forms;
    StartPass(false);
    for (std::size_t k = 0; k < kCompileModes.size(); ++k)
        if ((forms[k] = Compiled(text, kCompileModes[k]))) EvaluateScalarAndRow(*forms[k]);
    StartPass(true);
    for (const std::optional<TVeltarfunction>& f : forms)
        if (f) EvaluateScalarAndRow(*f);
    return 0;
}
