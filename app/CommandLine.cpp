/*
 * Turns the program's arguments into a CommandLine. Each value option's text goes to a handler
 * that checks and records it at once. Other arguments are collected in order, and after the last
 * one SettleMode picks the mode from what was seen. The first error stops parsing and sets
 * UsageError, so nothing is evaluated or written on a bad line.
 */
#include "app/CommandLine.h"

#include "app/ArgumentText.h"
#include "app/EngineOptions.h"
#include "app/SweepArgument.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/NumberText.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

namespace veltar {

namespace {

struct NameValue {
    std::string name;
    std::string value;
};

// Splits at the first '=', so the value may hold more: 'f=x=y' gives name 'f' and value 'x=y'. No
// '=' or an empty name fails; an empty value is allowed.
std::optional<NameValue> SplitAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return NameValue{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

// The slot of a one-letter name in a letter table whose entry i is slot i + firstSlot.
std::optional<int> SlotOfLetter(const std::string& name, std::u16string_view letters, int firstSlot) {
    // Converted to engine text, so θ becomes '@' and a multi-byte letter counts as one unit. 'ab'
    // or an empty name does not have size 1 and fails.
    const std::u16string text = EngineText(name);
    if (text.size() != 1) return std::nullopt;
    const std::size_t index = letters.find(text.front());
    if (index == std::u16string_view::npos) return std::nullopt;
    return int(index) + firstSlot;
}

std::optional<int> UserFunctionSlot(const std::string& name) {
    // Slots 1..8 in this order: f is 1, h is 3, f5 is 8.
    static constexpr std::array<std::string_view, 8> kNames{"f", "g", "h", "f1", "f2", "f3", "f4", "f5"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return int(i) + 1;
    return std::nullopt;
}

using ValueHandler = std::string (*)(CommandLine&, const std::string&);

// Each handler returns an empty text on success or the usage error to report; the parser stops at
// the first non-empty one.
std::string AddExpression(CommandLine& line, const std::string& value) {
    // Stored converted; '-' stays '-' and is later compared with kStdinExpression.
    line.expressions.push_back(EngineText(value));
    return {};
}

std::string AddParameter(CommandLine& line, const std::string& value) {
    const auto assignment = SplitAssignment(value);
    if (!assignment) return "--set needs NAME=NUMBER, not '" + value + "'";
    // Only the letters for slots kFirstPrm..kLastPrm are searched, and a letter's position in that
    // table fixes its slot.
    const auto slot =
        SlotOfLetter(assignment->name, std::u16string_view(PrmLetters, kLastPrm - kFirstPrm + 1), kFirstPrm);
    if (!slot)
        return "--set: '" + assignment->name + "' is not x, y or a parameter (a b c d m n p q s t u v θ k)";
    const auto number = ParseNumber(assignment->value);
    if (!number) return "--set " + assignment->name + ": '" + assignment->value + "' is not a number";
    // Settings keep command-line order, so a later --set of the same name is applied after an
    // earlier one and overwrites it.
    line.settings.push_back(ParameterSetting{*slot, *number});
    return {};
}

std::string AddDefinition(CommandLine& line, const std::string& value) {
    const auto assignment = SplitAssignment(value);
    if (!assignment) return "--define needs NAME=TEXT, not '" + value + "'";
    const std::u16string text = EngineText(assignment->value);
    // User-function names are tried before point letters. The text is not compiled here; that
    // happens when the evaluation mode applies the setting.
    if (const auto slot = UserFunctionSlot(assignment->name)) {
        line.settings.push_back(FunctionDefinition{assignment->name, *slot, text});
        return {};
    }
    // Point slots start at 1: the first letter of PntLetters is slot 1.
    if (const auto slot = SlotOfLetter(assignment->name, std::u16string_view(PntLetters, kPntCount), 1)) {
        line.settings.push_back(PointDefinition{assignment->name, *slot, text});
        return {};
    }
    return "--define: '" + assignment->name +
           "' is not a user function (f g h f1..f5) or a point letter (P..V, A..O)";
}

std::string AddOption(CommandLine& line, const std::string& value) {
    const auto assignment = SplitAssignment(value);
    if (!assignment) return "--option needs NAME=VALUE, not '" + value + "'";
    // Validated on a throwaway settings object, so the engine is untouched until RunEvalCommand
    // applies the recorded name and value.
    EngineSettings scratch;
    switch (SetEngineOption(scratch, assignment->name, assignment->value)) {
    case OptionStatus::UnknownName:
        return "--option: unknown option '" + assignment->name + "'";
    case OptionStatus::BadValue:
        return "--option " + assignment->name + ": '" + assignment->value + "' is not a value it takes";
    case OptionStatus::Set:
        break;
    }
    line.settings.push_back(OptionSetting{assignment->name, assignment->value});
    return {};
}

std::string SetExportOutput(CommandLine& line, const std::string& value) {
    // A non-empty output marks --export as given; an empty OUTPUT never gets past the extension
    // check below.
    if (!line.exporting.output.empty()) return "--export may be given once";
    const auto picture = PictureFormatOf(value);
    const bool webp = IsWebpName(value);
    const bool wave = IsWaveName(value);
    // Extension checks ignore case, so 'Out.PNG' is a picture, and 'a.vlt' passes only as a
    // project with picture empty.
    if (!picture && !webp && !wave && !IsProjectName(value))
        return "--export: '" + value +
               "' does not end in .vlt, .png, .jpg, .jpeg, .bmp, .gif, .svg, .pdf, .emf, .wmf, .webp or .wav";
    line.exporting.output = value;
    line.exporting.picture = picture;
    line.exporting.webp = webp;
    line.exporting.wave = wave;
    return {};
}

std::string SetSweep(CommandLine& line, const std::string& value) {
    // The result is stored even when it fails, but the error stops parsing, so a failed sweep is
    // never used.
    line.exporting.sweep = ParseSweep(value);
    if (!line.exporting.sweep)
        return "--sweep: '" + value +
               "' is not NAME=FROM:TO:STEP with a parameter NAME and a STEP from FROM to TO";
    return {};
}

std::string SetFps(CommandLine& line, const std::string& value) {
    int fps = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fps);
    // from_chars must consume the whole text: '12fps', '' and '+5' fail, as do 0 and 101.
    if (error != std::errc() || end != value.data() + value.size() || fps < 1 || fps > 100)
        return "--fps: '" + value + "' is not a whole number 1..100";
    line.exporting.fps = fps;
    return {};
}

std::string SetAreaSize(CommandLine& line, const std::string& value) {
    const auto size = ParseAreaSize(value);
    if (!size) return "--size: '" + value + "' is not WxH with W 1..2500 and H 1..1800";
    line.exporting.size = size;
    return {};
}

std::string SetRunBlock(CommandLine& line, const std::string& value) {
    // An empty value is refused so that an empty runBlock keeps meaning that --run was not given.
    if (!line.runBlock.empty()) return "--run may be given once";
    if (value.empty()) return "--run needs the name of a script block";
    line.runBlock = value;
    return {};
}

// Options that take a value. The value is always the next argument, so '--eval --help' evaluates
// the text '--help'.
const std::map<std::string_view, ValueHandler>& ValueOptions() {
    static const std::map<std::string_view, ValueHandler> options{
        {"--eval", AddExpression},     {"--set", AddParameter},
        {"--define", AddDefinition},   {"--option", AddOption},
        {"--export", SetExportOutput}, {"--size", SetAreaSize},
        {"--sweep", SetSweep},         {"--fps", SetFps},
        {"--run", SetRunBlock}};
    return options;
}

std::string RunError(const CommandLine& line, const std::vector<std::string>& others) {
    // The run mode takes exactly one non-option argument, the project, and accepts every output
    // extension, .wav included.
    if (!line.expressions.empty() || !line.settings.empty())
        return "--run cannot be combined with --eval, --set, --define or --option";
    if (others.empty()) return "--run needs the project file after BLOCK";
    if (others.size() > 1) return "unexpected argument '" + others[1] + "' in the run mode";
    const ExportRequest& e = line.exporting;
    // --size is refused only for a .vlt output; with no --export at all it is allowed.
    if (e.size && !e.output.empty() && !e.picture && !e.webp && !e.wave)
        return "--size applies to pictures, not to a .vlt output";
    return {};
}

std::string ExportError(const CommandLine& line, const std::vector<std::string>& others) {
    // Export needs exactly one project after the options. A .wav output is refused here, since
    // only a run makes sound.
    if (!line.expressions.empty() || !line.settings.empty())
        return "--export cannot be combined with --eval, --set, --define or --option";
    if (others.empty()) return "--export needs the project file after OUTPUT";
    if (others.size() > 1) return "unexpected argument '" + others[1] + "' in the export mode";
    const ExportRequest& e = line.exporting;
    if (e.wave) return "--export: a .wav output is the sound a script makes and needs --run";
    // A .webp output has picture empty, so it is tested on its own: --size suits it, but it needs
    // --sweep, which a single picture does not.
    if (e.size && !e.picture && !e.webp) return "--size applies to pictures, not to a .vlt output";
    if (e.fps && !e.sweep) return "--fps needs --sweep";
    if (e.sweep && !e.picture && !e.webp) return "--sweep needs a picture, .gif or .webp output";
    if (e.webp && !e.sweep) return "--export: a .webp output is a film and needs --sweep";
    return {};
}

std::string EvalError(const CommandLine& line, const std::vector<std::string>& others) {
    // Without --export or --run, the export-only options are usage errors.
    if (line.exporting.size) return "--size needs --export";
    if (line.exporting.sweep || line.exporting.fps) return "--sweep and --fps need --export";
    // No --eval and no settings leaves the error empty and the mode Window; settings without
    // --eval are an error.
    if (line.expressions.empty())
        return line.settings.empty() ? std::string() : "--set, --define and --option need --eval";
    if (!others.empty()) return "unexpected argument '" + others.front() + "' in the evaluation mode";
    return {};
}

// Decides the mode once every argument has been read.
void SettleMode(CommandLine& line, const std::vector<std::string>& others) {
    // --run is checked first, so --run with --export is the run mode, and only the run mode's
    // checks apply.
    if (!line.runBlock.empty()) {
        line.error = RunError(line, others);
        line.mode = line.error.empty() ? CommandLine::Mode::Run : CommandLine::Mode::UsageError;
        // RunError has already made sure there is exactly one other argument.
        if (line.error.empty()) line.exporting.project = others.front();
        return;
    }
    const bool exporting = !line.exporting.output.empty();
    line.error = exporting ? ExportError(line, others) : EvalError(line, others);
    if (!line.error.empty()) {
        line.mode = CommandLine::Mode::UsageError;
    } else if (exporting) {
        line.exporting.project = others.front();
        // --fps is copied into the sweep only now, since it may come before --sweep on the line.
        // Without --fps, the sweep's fps stays as ParseSweep set it.
        if (line.exporting.sweep && line.exporting.fps) line.exporting.sweep->fps = *line.exporting.fps;
        line.mode = CommandLine::Mode::Export;
    } else if (!line.expressions.empty()) {
        line.mode = CommandLine::Mode::Eval;
    }
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> others;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --help returns at once and ignores the rest, but an error in an earlier argument has
        // already returned.
        if (arg == "--help" || arg == "-h") {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        const auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            // An unknown '--' word is an error; a lone '-' or a word like '-x' is kept as a
            // non-option argument.
            if (arg.starts_with("--")) line.error = "unknown option '" + arg + "'";
            others.push_back(arg);
        } else if (i + 1 == args.size()) {
            line.error = arg + " needs a value";
        } else {
            // The value is consumed by ++i, so the loop does not read it again as an argument.
            line.error = option->second(line, args[++i]);
        }
        if (!line.error.empty()) {
            line.mode = CommandLine::Mode::UsageError;
            return line;
        }
    }
    SettleMode(line, others);
    return line;
}

std::string UsageText() {
    return "Usage:\n"
           "  veltar [PROJECT]       open the graph window, with the project file PROJECT (.vlt);\n"
           "                         several words are joined with blanks into one path\n"
           "  veltar --eval EXPR [--eval EXPR ...] [--set NAME=NUMBER ...] [--define NAME=TEXT ...]\n"
           "         [--option NAME=VALUE ...]\n"
           "                         evaluate expressions without a window; EXPR - reads them\n"
           "                         from standard input, one a line\n"
           "  --set NAME=NUMBER      the input x or y, or a parameter a b c d m n p q s t u v θ (@) k\n"
           "  --define NAME=TEXT     a user function f g h f1..f5 in x, y, z, w, or a point P..V A..O\n"
           "  --option NAME=VALUE    ComplexMode=0|1 AngleMode=1|2 LogMode=1|2 AngleArea=1|2\n"
           "                         AllowSqrtN=0|1 ThetaMode=1|2\n"
           "Each expression prints one line: a number, a pair (X, Y), undefined, or error: MESSAGE.\n"
           "Exit status: 0 all compiled, 1 an expression did not compile, 2 a usage error.\n"
           "\n"
           "  veltar --export OUTPUT PROJECT [--size WxH] [--sweep NAME=FROM:TO:STEP [--fps N]]\n"
           "                         write PROJECT without a window, by OUTPUT's extension:\n"
           "                         .vlt   the project again, as the program saves it\n"
           "                         .png .jpg .jpeg .bmp .gif  the drawing as the graph window\n"
           "                                shows it, (W+1)x(H+1) pixels\n"
           "                         .svg .pdf .emf .wmf  the high-quality vector picture of the\n"
           "                                drawing (.emf and .wmf are both enhanced metafiles)\n"
           "  --size WxH             the drawing area in pixels, 1x1 to 2500x1800 (pictures only);\n"
           "                         without it the size stored in the project (larger ones are\n"
           "                         scaled down to fit)\n"
           "  --sweep NAME=FROM:TO:STEP\n"
           "                         a film instead of one picture: the parameter NAME (a b c d m n\n"
           "                         p q s t u v θ (@) k) takes FROM, FROM+STEP, ... up to TO, one\n"
           "                         frame a step; OUTPUT .gif or .webp is one animated file,\n"
           "                         another picture extension numbered pictures (a0000.png ...)\n"
           "  --fps N                frames per second of the film, 1..100 (default 10)\n"
           "The project's messages go to standard error.  Exit status: 0 written, 1 the project\n"
           "could not be read or OUTPUT not written, 2 a usage error.\n"
           "\n"
           "  veltar --run BLOCK PROJECT [--export OUTPUT] [--size WxH]\n"
           "                         run the script block BLOCK (its name, the caption of its\n"
           "                         button) of PROJECT to its end without a window; waits take\n"
           "                         no real time; then write OUTPUT as --export does, also when\n"
           "                         the run was abandoned (the state it stopped in), except:\n"
           "                         .gif .webp  a film of the run: one frame a drawing, each\n"
           "                                shown until the next on the run's virtual clock\n"
           "                         .wav   the sound the script made (Play, PlaySync, PlayAfter)\n"
           "  --size WxH             the drawing area the script runs on (default: stored size)\n"
           "Messages go to standard error.  Exit status: 0 the block ran to its end, 1 the run\n"
           "was abandoned, the block refused to run, the project could not be read or OUTPUT\n"
           "not written, 2 a usage error or no block of that name.\n";
}

} // namespace veltar
