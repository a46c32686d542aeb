// Runs the built program in its evaluation mode and on bad command lines,
// and checks what it prints and its exit status.
#include "app/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using veltar::testing::ProgramRun;
using veltar::testing::RunVeltar;

// One run of the program: its arguments, what it reads on standard input, the lines it must print,
// and its exit status.
struct EvalRow {
    const char* name;
    std::vector<std::string> args;
    std::string input; // standard input
    // Expected standard output, one element per printed line.
    std::vector<std::string> out;
    int status;
};

// Lets gtest show a failing row by its name instead of its bytes.
void PrintTo(const EvalRow& row, std::ostream* os) {
    *os << row.name;
}

class EvalMode : public ::testing::TestWithParam<EvalRow> {};

// Standard error is printed only when a check fails, to show the program's messages.
TEST_P(EvalMode, PrintsOneLinePerExpression) {
    const EvalRow& row = GetParam();
    const ProgramRun run = RunVeltar(row.args, row.input);
    EXPECT_EQ(run.out, row.out) << run.err;
    EXPECT_EQ(run.status, row.status) << run.err;
}

// The engine's messages, compared byte for byte as UTF-8: kEnd is what a trailing operator gives
// and kMissingBracket what an unclosed bracket gives.
const std::string kEnd = "式の最後が適切ではありません";
const std::string kMissingBracket = "\")\"が足りません";

// Each row's name becomes the test's name, so the names must be unique. Results have up to 15
// significant digits, pairs print as (x, y), and undefined values print undefined. An error gives
// status 1 without stopping later expressions. A --set after an --eval still applies to it, and a
// point may use one defined after it. A "-" reads standard input in its place, one expression a
// line, where an empty line gives undefined and CRLF endings are accepted.
INSTANTIATE_TEST_SUITE_P(
    Values, EvalMode,
    ::testing::Values(
        EvalRow{"Sum", {"--eval", "1+2"}, "", {"3"}, 0},
        EvalRow{"FifteenDigits", {"--eval", "1/3"}, "", {"0.333333333333333"}, 0},
        EvalRow{"Sine", {"--eval", "sin(Pi/6)"}, "", {"0.5"}, 0},
        EvalRow{"Negative", {"--eval", "-2.5"}, "", {"-2.5"}, 0},
        EvalRow{"Pair", {"--eval", "(1,2)"}, "", {"(1, 2)"}, 0},
        EvalRow{"PairSum", {"--eval", "(1,2)+(0.5,-3)"}, "", {"(1.5, -1)"}, 0},
        EvalRow{"UndefinedRoot", {"--eval", "Sqrt(-1)"}, "", {"undefined"}, 0},
        EvalRow{"UndefinedQuotient", {"--eval", "1/0"}, "", {"undefined"}, 0},
        EvalRow{"ErrorMessage", {"--eval", "1+"}, "", {"error: " + kEnd}, 1},
        EvalRow{"ErrorAmongOthers",
                {"--eval", "1", "--eval", "(1", "--eval", "2"},
                "",
                {"1", "error: " + kMissingBracket, "2"},
                1},
        EvalRow{"ParameterDefault", {"--eval", "a+k"}, "", {"2"}, 0},
        EvalRow{"SetParameters", {"--set", "a=2", "--set", "k=-0.5", "--eval", "a^2+k"}, "", {"3.5"}, 0},
        EvalRow{"SetTheta", {"--set", "θ=3", "--eval", "θ+1", "--eval", "@"}, "", {"4", "3"}, 0},
        EvalRow{"SetInputs",
                {"--set", "x=3", "--set", "y=4", "--eval", "x*y", "--eval", "x"},
                "",
                {"12", "3"},
                0},
        EvalRow{"InputsDefaultToZero", {"--eval", "x+y"}, "", {"0"}, 0},
        EvalRow{"LaterSetWins", {"--set", "a=2", "--eval", "a", "--set", "a=5"}, "", {"5"}, 0},
        EvalRow{"AngleMode", {"--option", "AngleMode=2", "--eval", "sin(30)"}, "", {"0.5"}, 0},
        EvalRow{"LogMode", {"--option", "LogMode=1", "--eval", "log(1000)"}, "", {"3"}, 0},
        EvalRow{"ComplexMode", {"--option", "ComplexMode=1", "--eval", "Sqrt(-4)"}, "", {"(0, 2)"}, 0},
        EvalRow{"ComplexWithoutNegativeRoots",
                {"--option", "ComplexMode=1", "--option", "AllowSqrtN=0", "--eval", "Sqrt(-4)"},
                "",
                {"undefined"},
                0},
        EvalRow{"DefineFunction", {"--define", "f=x^2+1", "--eval", "f(3)"}, "", {"10"}, 0},
        EvalRow{"DefineFunctionOfParameter",
                {"--set", "a=3", "--define", "f2=a*x", "--eval", "f2(2)"},
                "",
                {"6"},
                0},
        EvalRow{"DefinePoint",
                {"--define", "A=(1,2)", "--eval", "A", "--eval", "A.x+A.y"},
                "",
                {"(1, 2)", "3"},
                0},
        EvalRow{"PointThroughALaterPoint",
                {"--define", "A=B+(1,0)", "--define", "B=(2,3)", "--eval", "A"},
                "",
                {"(3, 3)"},
                0},
        EvalRow{"Stdin", {"--eval", "-"}, "1+1\n(3,4)\n1+\n", {"2", "(3, 4)", "error: " + kEnd}, 1},
        EvalRow{"StdinEmptyLineAndCrLf", {"--eval", "-"}, "\n2*3\r\n7", {"undefined", "6", "7"}, 0},
        EvalRow{"StdinInOrder", {"--eval", "1", "--eval", "-", "--eval", "3"}, "2\n", {"1", "2", "3"}, 0},
        EvalRow{"StdinWithSettings", {"--set", "a=4", "--eval", "-"}, "a/2\n", {"2"}, 0}),
    [](const ::testing::TestParamInfo<EvalRow>& info) { return std::string(info.param.name); });

// A command line that must be refused, and a piece of text its message must contain.
struct UsageRow {
    const char* name;
    std::vector<std::string> args;
    std::string mentioned; // part of the message on standard error
};

void PrintTo(const UsageRow& row, std::ostream* os) {
    *os << row.name;
}

class UsageError : public ::testing::TestWithParam<UsageRow> {};

// A refused command line exits with 2 and writes nothing to standard output; main sends the
// message and the usage text to standard error.
TEST_P(UsageError, ExitsWithStatusTwoAndPrintsNothing) {
    const UsageRow& row = GetParam();
    const ProgramRun run = RunVeltar(row.args, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(row.mentioned), std::string::npos) << run.err;
}

// Covers each option's own value checks and the rules among modes. --export needs a known
// extension, one project, and no --eval. A .webp output needs --sweep and a .wav output needs
// --run. --size must fit 1..2500 by 1..1800 and is refused for a .vlt output. --fps needs --sweep
// and must lie in 1..100, and settings need an --eval. A number too long, such as 99999999999,
// fails as WxH rather than as too wide.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(
        UsageRow{"UnknownOption", {"--eval", "1", "--bogus"}, "--bogus"},
        UsageRow{"MissingExpression", {"--eval"}, "--eval"},
        UsageRow{"MissingSetValue", {"--eval", "1", "--set"}, "--set"},
        UsageRow{"SetWithoutEquals", {"--set", "a", "--eval", "1"}, "NAME=NUMBER"},
        UsageRow{"SetUnknownName", {"--set", "z=1", "--eval", "1"}, "'z'"},
        UsageRow{"SetTwoLetters", {"--set", "ab=1", "--eval", "1"}, "'ab'"},
        UsageRow{"SetBadNumber", {"--set", "a=1x", "--eval", "1"}, "'1x'"},
        UsageRow{"SetEmptyNumber", {"--set", "a=", "--eval", "1"}, "number"},
        UsageRow{"OptionUnknown", {"--option", "Colour=1", "--eval", "1"}, "Colour"},
        UsageRow{"OptionBadValue", {"--option", "AngleMode=3", "--eval", "1"}, "'3'"},
        UsageRow{"OptionNotBoolean", {"--option", "ComplexMode=2", "--eval", "1"}, "'2'"},
        UsageRow{"DefineUnknownName", {"--define", "f6=x", "--eval", "1"}, "'f6'"},
        UsageRow{"DefineAxisPoint", {"--define", "X=(1,2)", "--eval", "1"}, "'X'"},
        UsageRow{"DefineDoesNotCompile", {"--define", "f=x+", "--eval", "1"}, kEnd},
        UsageRow{"PointDoesNotCompile", {"--define", "P=(1,2", "--eval", "1"}, kMissingBracket},
        UsageRow{"CircularPoints", {"--define", "A=B", "--define", "B=A+(1,0)", "--eval", "1"}, "循環参照"},
        UsageRow{"SettingWithoutEval", {"--set", "a=1"}, "--eval"},
        UsageRow{"StrayArgument", {"--eval", "1", "drawing.vlt"}, "drawing.vlt"},
        UsageRow{"ExportUnknownExtension", {"--export", "out.tiff", "in.vlt"}, "'out.tiff'"},
        UsageRow{"WebpWithoutSweep", {"--export", "film.webp", "in.vlt"}, "--sweep"},
        UsageRow{"WaveWithoutRun", {"--export", "sound.wav", "in.vlt"}, "--run"},
        UsageRow{"RunSizeForProjectOutput",
                 {"--run", "b", "in.vlt", "--export", "o.vlt", "--size", "9x9"},
                 ".vlt"},
        UsageRow{"SweepWithoutExport", {"--sweep", "a=0:1:0.1"}, "--export"},
        UsageRow{"SweepIntoProject", {"--export", "o.vlt", "in.vlt", "--sweep", "a=0:1:0.1"}, "--sweep"},
        UsageRow{"SweepOfX", {"--export", "o.gif", "in.vlt", "--sweep", "x=0:1:0.1"}, "'x=0:1:0.1'"},
        UsageRow{"SweepAwayFromTo", {"--export", "o.gif", "in.vlt", "--sweep", "a=0:1:-1"}, "STEP"},
        UsageRow{"FpsWithoutSweep", {"--export", "o.gif", "in.vlt", "--fps", "10"}, "--sweep"},
        UsageRow{"FpsZero", {"--export", "o.gif", "in.vlt", "--sweep", "a=0:1:1", "--fps", "0"}, "'0'"},
        UsageRow{
            "FpsTooHigh", {"--export", "o.gif", "in.vlt", "--sweep", "a=0:1:1", "--fps", "101"}, "1..100"},
        UsageRow{"ExportNoExtension", {"--export", "out", "in.vlt"}, "'out'"},
        UsageRow{"ExportWithoutOutput", {"--export"}, "--export"},
        UsageRow{"ExportWithoutProject", {"--export", "out.png"}, "project"},
        UsageRow{"ExportTwoProjects", {"--export", "out.png", "a.vlt", "b.vlt"}, "'b.vlt'"},
        UsageRow{"ExportTwice", {"--export", "a.png", "--export", "b.png", "in.vlt"}, "once"},
        UsageRow{"ExportWithEval", {"--eval", "1", "--export", "out.png", "in.vlt"}, "--eval"},
        UsageRow{"SizeWithoutExport", {"--size", "10x10"}, "--export"},
        UsageRow{"SizeForProjectOutput", {"--export", "o.vlt", "in.vlt", "--size", "9x9"}, ".vlt"},
        UsageRow{"SizeZeroWidth", {"--export", "o.png", "in.vlt", "--size", "0x100"}, "'0x100'"},
        UsageRow{"SizeTooWide", {"--export", "o.png", "in.vlt", "--size", "2501x100"}, "2500"},
        UsageRow{"SizeTooHigh", {"--export", "o.png", "in.vlt", "--size", "100x1801"}, "1800"},
        UsageRow{"SizeNegative", {"--export", "o.png", "in.vlt", "--size", "-5x10"}, "'-5x10'"},
        UsageRow{"SizeOneNumber", {"--export", "o.png", "in.vlt", "--size", "640"}, "WxH"},
        UsageRow{"SizeWithBlank", {"--export", "o.png", "in.vlt", "--size", "640 x480"}, "WxH"},
        UsageRow{"SizeHuge", {"--export", "o.png", "in.vlt", "--size", "99999999999x9"}, "WxH"}),
    [](const ::testing::TestParamInfo<UsageRow>& info) { return std::string(info.param.name); });

// Joins the printed lines so that each option and extension the help must name can be searched in
// one text.
TEST(CommandLine, HelpDescribesTheHeadlessModes) {
    const ProgramRun run = RunVeltar({"--help"}, "");
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.out.empty());
    std::string text;
    for (const std::string& line : run.out) text += line + '\n';
    for (const char* word : {"--eval", "--set", "--define", "--option", "--export", "--size", ".svg", ".pdf",
                             ".gif", ".emf", ".wmf", ".webp", "--sweep", "--fps", "--run", ".wav"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

// With no arguments the program goes to the graph window; without the three variables
// DisplayAvailable reads, it explains and exits with 1 instead.
TEST(CommandLine, WithoutDisplayPointsToTheEvaluationMode) {
    // A copy of this process's environment, so the removals touch only the child's variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    const ProgramRun run = RunVeltar({}, "", environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--eval \"sin(Pi/6)\""), std::string::npos) << run.err;
}

} // namespace
