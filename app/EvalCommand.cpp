/*
 * Runs the evaluation mode. The engine's shared settings, document slots and state are reset, and
 * the recorded settings are applied in command-line order through SettingApplier. Each expression
 * is then compiled and evaluated once against the inputs x and y. Definitions write into the
 * shared document slots, so expressions see them. The first definition that fails stops the run
 * before any expression is evaluated.
 */
#include "app/EvalCommand.h"

#include "app/ArgumentText.h"
#include "app/EngineOptions.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/References.h"
#include "engine/values/NumberText.h"

#include <istream>
#include <ostream>
#include <string>
#include <variant>

namespace veltar {

namespace {

std::u16string PointName(int slot) {
    // Point slots count from 1, so slot 1 names the first letter of PntLetters.
    return std::u16string(1, PntLetters[slot - 1]);
}

struct Inputs {
    Extended x = 0;
    Extended y = 0;
};

// Applies one setting; returns what is wrong when a definition does not compile.
class SettingApplier {
public:
    explicit SettingApplier(Inputs& inputs) : inputs_(inputs) {}

    std::string operator()(const OptionSetting& s) const {
        // The value was validated while parsing, so the status is not checked here.
        SetEngineOption(Settings(), s.name, s.value);
        return {};
    }
    std::string operator()(const ParameterSetting& s) const {
        if (s.slot == kInputXSlot)
            inputs_.x = s.value;
        else if (s.slot == kInputYSlot)
            inputs_.y = s.value;
        else
            Doc().Prm(s.slot).Value = s.value;
        return {};
    }
    std::string operator()(const FunctionDefinition& s) const {
        // Writes straight into the shared slot, so a later definition of the same name replaces
        // this one.
        TVeltarfunction& f = Doc().Usr[s.slot];
        f.TextType = s.text;
        return Failure(s.name, CompileText(f, mode::UserFunction, true));
    }
    std::string operator()(const PointDefinition& s) const {
        TPointFunction& point = Doc().Pnt[s.slot];
        point.kind = PointKind::Point;
        point.EquationDimension = 2;
        point.pV.TextType = s.text;
        // The x and y parts are compiled as coordinates of the point text; for example, 'A+B'
        // becomes '(A+B).x'.
        point.px.TextType = u"(" + s.text + u").x";
        point.Py.TextType = u"(" + s.text + u").y";
        for (TVeltarfunction* f : {&point.pV, &point.px, &point.Py})
            if (std::string failure = Failure(s.name, CompileText(*f, s.slot, true, -1)); !failure.empty())
                return failure;
        std::u16string circular;
        if (CheckCircular(PointName(s.slot), point.pV, s.slot, &circular)) {
            // A point found circular is cleared before the report, so the slot does not keep the
            // circular definition.
            point = TPointFunction{};
            return "--define " + s.name + ": " + TerminalText(circular);
        }
        return {};
    }

private:
    static std::string Failure(const std::string& name, const CompileResult& result) {
        return result.ok ? std::string() : "--define " + name + ": " + TerminalText(result.message);
    }

    Inputs& inputs_;
};

std::string ValueText(const Tvalue& v) {
    // A value that is not effective or has no type prints 'undefined'; a pair prints both parts,
    // as in '(1, 2)'.
    if (!v.effective || v.dimension == kNoType) return "undefined";
    if (v.dimension != kPair) return FormatNumber(v.Value);
    std::string text = "(";
    text.append(FormatNumber(v.Value)).append(", ").append(FormatNumber(v.Ivalue)).append(")");
    return text;
}

// Writes the line of one expression; returns false when it did not compile.
bool EvaluateExpression(const std::u16string& text, const Inputs& inputs, std::ostream& out) {
    TVeltarfunction f;
    f.TextType = text;
    const CompileResult compiled = CompileText(f, mode::Plain, true);
    if (!compiled.ok) {
        out << "error: " << TerminalText(compiled.message) << '\n';
        return false;
    }
    Tvalue result;
    EvalFunction(f, MakeReal(inputs.x), MakeReal(inputs.y), result, 0);
    out << ValueText(result) << '\n';
    return true;
}

bool EvaluateLines(std::istream& in, const Inputs& inputs, std::ostream& out) {
    bool allCompiled = true;
    for (std::string line; std::getline(in, line);) {
        // Strips the '\r' of CRLF line ends so that it does not reach the compiler.
        if (line.ends_with('\r')) line.pop_back();
        // The expression is evaluated before the &&, so one failure does not stop the lines after
        // it.
        allCompiled = EvaluateExpression(EngineText(line), inputs, out) && allCompiled;
    }
    return allCompiled;
}

void ResetEngine() {
    ResetEngineSettings();
    ResetDocumentSlots();
    ResetEvalState();
}

} // namespace

int RunEvalCommand(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err) {
    ResetEngine();
    Inputs inputs;
    for (const EvalSetting& setting : line.settings) {
        const std::string failure = std::visit(SettingApplier(inputs), setting);
        if (failure.empty()) continue;
        err << "veltar: " << failure << '\n';
        return kExitUsage;
    }
    bool allCompiled = true;
    for (const std::u16string& expression : line.expressions) {
        // Each '-' reads in to its end; a second '-' finds it exhausted and prints nothing.
        const bool compiled = expression == kStdinExpression ? EvaluateLines(in, inputs, out)
                                                             : EvaluateExpression(expression, inputs, out);
        allCompiled = compiled && allCompiled;
    }
    out.flush();
    return allCompiled ? kExitOk : kExitCompileError;
}

} // namespace veltar
