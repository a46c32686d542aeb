#pragma once
// The program's arguments.  Without options the program opens the graph
// window (arguments that are not options name the project to open there,
// after Qt has taken its own).  --eval selects the evaluation mode and
// --export the export mode, which need no display:
//   veltar --eval EXPR [--eval EXPR ...] [--set NAME=NUMBER] [--define NAME=TEXT]
//          [--option NAME=VALUE]
//   veltar --export OUTPUT PROJECT [--size WxH] [--sweep NAME=FROM:TO:STEP [--fps N]]
//   veltar --run BLOCK PROJECT [--export OUTPUT] [--size WxH]
// where EXPR "-" reads expressions from standard input, one a line.

#include "app/ExportArguments.h"
#include "engine/values/Extended.h"
#include "ui/output/SweepRequest.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace veltar {

inline constexpr int kExitOk = 0;
inline constexpr int kExitCompileError = 1; // an expression did not compile
inline constexpr int kExitFailure = 1;      // the export could not read the project or write the output
inline constexpr int kExitUsage = 2;        // a bad command line (also an unknown script block)
inline constexpr int kExitAbandoned = 1;    // the script run was abandoned or the block refused to run

// --option NAME=VALUE, validated (see SetEngineOption).
struct OptionSetting {
    std::string name;
    std::string value;
};
// --set NAME=NUMBER: parameter slot 1..14, or one of the inputs x and y.
inline constexpr int kInputXSlot = -1;
inline constexpr int kInputYSlot = 0;
struct ParameterSetting {
    int slot = 0;
    Extended value = 0;
};
// --define NAME=TEXT for a user function (Usr slot 1..8: f g h f1..f5).
struct FunctionDefinition {
    std::string name;
    int slot = 0;
    std::u16string text;
};
// --define NAME=TEXT for a point letter (point slot 1..22, PntLetters order).
struct PointDefinition {
    std::string name;
    int slot = 0;
    std::u16string text;
};
using EvalSetting = std::variant<OptionSetting, ParameterSetting, FunctionDefinition, PointDefinition>;

// The expression text that stands for standard input.
inline const std::u16string kStdinExpression = u"-";

// --export OUTPUT PROJECT [--size WxH] [--sweep NAME=FROM:TO:STEP [--fps N]];
// names as given on the command line.
struct ExportRequest {
    std::string output;                   // ends in .vlt, a picture extension, .webp or .wav
    std::optional<PictureFormat> picture; // nullopt: a project file, a .webp film or a .wav sound
    bool webp = false;                    // OUTPUT ends in .webp (films only)
    bool wave = false;                    // OUTPUT ends in .wav (the run mode's sound only)
    std::string project;
    std::optional<AreaSize> size;      // pictures only; the project's stored size when absent
    std::optional<SweepRequest> sweep; // a film of the stepped parameter, its fps from --fps
    std::optional<int> fps;            // --fps N, 1..100 (it needs --sweep)
};

struct CommandLine {
    enum class Mode { Window, Eval, Export, Run, Help, UsageError };
    Mode mode = Mode::Window;
    std::vector<EvalSetting> settings;       // in command-line order
    std::vector<std::u16string> expressions; // engine text, in order
    ExportRequest exporting;                 // for Export and Run (output empty: nothing written)
    std::string runBlock;                    // for Run: the block's name or its button caption
    std::string error;                       // what is wrong, for UsageError
};

// Parses the arguments after the program name (UTF-8).  Names and numbers are
// checked here, so that a usage error is found before anything is evaluated.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The help text of --help and of usage errors.
std::string UsageText();

} // namespace veltar
