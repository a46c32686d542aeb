// The rewriting of If, For, Next, Inc, Dec, Pop and "_name" into primitive
// lines, the jump targets of While, Wend, If and Else (nested too), and what
// the rewritten loops and branches do when run.

#include "ScriptFixture.h"
#include "TinyRunner.h"

#include "script/BlockExpansion.h"
#include "script/LineTypes.h"

#include <gmock/gmock.h>

namespace veltar::testing {
namespace {

using ::testing::ElementsAreArray;

// Adds nothing to ScriptTest; the name only groups the expansion, jump and run tests below.
class ControlStructureTest : public ScriptTest {};

// "type:text@source" for each expanded entry.
QStringList Expanded(const QStringList& textType) {
    // Formats the entries ExpandBlock returns, so a whole expansion can be compared as one list of
    // strings.
    QStringList out;
    // sourceLine is the index of the input line an entry came from, so both lines of a For/Next
    // pair show where each generated entry belongs; the For loop's ChangeStack entry carries -1,
    // as kExpansions expects.
    for (const ScriptEntry& e : ExpandBlock(textType).entries)
        out << QString::number(e.type) + u':' + e.text + u'@' + QString::number(e.sourceLine);
    return out;
}

// One expansion case: the raw lines given to ExpandBlock and the formatted entries they must
// produce, in order.
struct Expansion {
    const char* name;
    std::vector<const char*> source;
    std::vector<const char*> expanded;
};

// For pushes the pass count int((to-start)/step) and loops while the stack top exceeds -0.5,
// stepping the variable by sign(top)*step and lowering the top by one. For "1 to 3" the top is 2,
// 1, 0, so the body runs three times and t ends at 3 because sign(0) adds nothing. For "0 TO 1
// step 0.3" the count is int(3.33) = 3, which gives four passes. A one-line If gets its own Endif,
// and a block If line followed only by a comment stays a single entry.
const Expansion kExpansions[] = {
    {"one-line If with Else",
     {"#If a>1 Then b := 2 Else b := 3"},
     {"24:If a>1 then@0", "1:b := 2@0", "26:Else @0", "1:b := 3@0", "25:Endif @0"}},
    {"one-line If without Else", {"#if a Then Draw"}, {"24:If a then@0", "21:Draw@0", "25:Endif @0"}},
    {"If line alone", {"#If a>1 Then // c"}, {"24:If a>1 then@0"}},
    {"nested one-line If",
     {"#If a Then If b Then c := 1"},
     {"24:If a then@0", "24:If b then@0", "1:c := 1@0", "25:Endif @0", "25:Endif @0"}},
    {"statement after Then that is no command",
     {"#If a Then hello"},
     {"24:If a then@0", "101:hello@0", "25:Endif @0"}},
    {"For and Next",
     {"#For t := 1 to 3", "#Next"},
     {"1:t := 1@0", "88:Push(int((3-(t))/(1)))@0", "15:while PeepStack> -0.5@0",
      "1:t := (t)+(sign(PeepStack) * (1))@0", "87:ChangeStack(PeepStack -1)@-1", "16:Wend @1", "86:Pop()@1"}},
    {"For with Step and a name comment",
     {"#For t := 0 TO 1 step 0.3 // move", "#Next t"},
     {"1:t := 0@0", "88:Push(int((1-(t))/(0.3)))@0", "15:while PeepStack> -0.5@0",
      "1:t := (t)+(sign(PeepStack) * (0.3))@0", "87:ChangeStack(PeepStack -1)@-1", "16:Wend @1",
      "86:Pop()@1"}},
    {"Inc with default step", {"#Inc(a)"}, {"1:a := (a)+(1)@0"}},
    {"Dec of a point component", {"#Dec(P.x, 0.5)"}, {"1:P.x := (P.x)-(0.5)@0"}},
    {"Inc of a cell", {"#Inc(Cell(1, 2), b)"}, {"1:Cell(1, 2) := (Cell(1, 2))+(b)@0"}},
    {"Pop into a variable", {"#Pop(a)"}, {"1:a := Popvalue@0"}},
    {"Pop discarding", {"#Pop()"}, {"86:Pop()@0"}},
    {"call shorthand with arguments", {"#_move(1,2)"}, {"90:Call(move,1,2)@0"}},
    {"call shorthand alone", {"#_move"}, {"90:Call(move)@0"}},
    {"comment and plain lines pass", {"#// name", "#Draw"}, {"100:@0", "21:Draw@1"}},
};

// Streaming the case name makes a failing row identifiable among all the cases.
TEST_F(ControlStructureTest, StructuresExpandIntoPrimitiveLines) {
    for (const Expansion& e : kExpansions) {
        EXPECT_EQ(Expanded(QLines(e.source)), QLines(e.expanded)) << e.name;
    }
}

// One jump case: the note's lines and the parameter expected on chosen compiled lines.
struct Jumps {
    const char* name;
    std::vector<const char*> source;
    // (index of a control line, its parameter)
    std::vector<std::pair<int, int>> targets;
};

const Jumps kJumps[] = {
    {"While and Wend", {"#// w", "#While a<3", "#a := a+1", "#Wend"}, {{1, 3}, {3, 0}}},
    {"nested While", {"#While a", "#While b", "#Draw", "#Wend", "#Wend"}, {{0, 4}, {1, 3}, {3, 0}, {4, -1}}},
    {"nested If with Else",
     {"#// i", "#If a Then", "#If b Then", "#Else", "#Endif", "#Else", "#Endif"},
     {{1, 5}, {2, 3}, {3, 4}, {5, 6}}},
    {"If without Else", {"#If a Then", "#Draw", "#Endif"}, {{0, 2}}},
    {"For loop", {"#For t := 1 to 3", "#Draw", "#Next"}, {{2, 6}, {6, 1}}},
    {"nested For loops",
     {"#For a := 1 to 2", "#For b := 1 to 3", "#Draw", "#Next", "#Next"},
     {{2, 13}, {5, 9}, {9, 4}, {13, 1}}},
    {"While without Wend", {"#While a", "#Draw"}, {{0, 2}}},
    {"Wend without While", {"#Draw", "#Wend"}, {{1, 1}}},
    {"If without Endif", {"#If a Then", "#Draw"}, {{0, 2}}},
    {"Else without Endif", {"#If a Then", "#Else", "#Draw"}, {{0, 1}, {1, 3}}},
};

TEST_F(ControlStructureTest, JumpTargetsPointAtTheMatchingLine) {
    for (const Jumps& j : kJumps) {
        Compile(Note(j.source));
        for (auto [index, target] : j.targets) {
            // ASSERT keeps the vector access below in range; it ends the test at the first bad
            // index.
            ASSERT_LT(index, Block(0).count()) << j.name;
            EXPECT_EQ(Block(0).lines[std::size_t(index)].parameter, target) << j.name << " line " << index;
        }
    }
}

// One run case: the note's lines, an expression read at each Draw, and the values it must give.
struct Traced {
    const char* name;
    std::vector<const char*> source;
    const char* probe;
    std::vector<double> trace;
};

// The trace holds one value per Draw executed. "For with no pass" pushes int(-1) = -1, which fails
// the -0.5 test, so only the Draw after Next runs. "For counting down" pushes int((1-3)/-1) = 2
// and yields 3, 2, 1. "If 0 takes Then" pins that a condition of 0 still runs the Then branch.
// "Push and Pop" discards 6 and pops 5 into a, and "Inc and Dec" gives 1+1+3-0.5 = 4.5.
const Traced kRuns[] = {
    {"For counts up", {"#For t := 1 to 3", "#Draw", "#Next", "#Draw"}, "t", {1, 2, 3, 3}},
    {"For with a fractional step", {"#For t := 0 to 1 Step 0.5", "#Draw", "#Next"}, "t", {0, 0.5, 1}},
    {"For counting down", {"#For t := 3 to 1 Step -1", "#Draw", "#Next"}, "t", {3, 2, 1}},
    {"For with no pass", {"#For t := 1 to 0", "#Draw", "#Next", "#Draw"}, "t", {1}},
    {"nested For",
     {"#For a := 1 to 2", "#For b := 1 to 3", "#Draw", "#Next", "#Next"},
     "10a+b",
     {11, 12, 13, 21, 22, 23}},
    {"For inside While",
     {"#a := 0", "#While a < 2", "#For t := 1 to 2", "#Draw", "#Next", "#a := a+1", "#Wend"},
     "10a+t",
     {1, 2, 11, 12}},
    {"one-line If takes Then", {"#a := 2", "#If a>1 Then b := 2 Else b := 3", "#Draw"}, "b", {2}},
    {"one-line If takes Else", {"#a := 0", "#If a>1 Then b := 2 Else b := 3", "#Draw"}, "b", {3}},
    {"If 0 takes Then", {"#b := 0", "#If 0 Then b := 1", "#Draw"}, "b", {1}},
    {"nested block If",
     {"#a := 2", "#b := 0", "#If a>1 Then", "#If b>1 Then", "#c := 1", "#Else", "#c := 2", "#Endif", "#Else",
      "#c := 3", "#Endif", "#Draw"},
     "c",
     {2}},
    {"While ends when the comparison fails",
     {"#a := 0", "#While a < 4", "#a := a+1", "#Wend", "#Draw"},
     "a",
     {4}},
    {"Push and Pop", {"#Push(5)", "#Push(6)", "#Pop()", "#Pop(a)", "#Draw"}, "a", {5}},
    {"Inc and Dec", {"#a := 1", "#Inc(a)", "#Inc(a, 3)", "#Dec(a, 0.5)", "#Draw"}, "a", {4.5}},
};

TEST_F(ControlStructureTest, RewrittenLoopsAndBranchesRunAsWritten) {
    for (const Traced& r : kRuns) {
        // Clears variables and state left by the previous case, so each case starts from the same
        // values.
        ResetAll();
        ASSERT_TRUE(Compile(Note(r.source)).ok) << r.name;
        std::vector<double> trace = RunTracing(Block(0), Q(r.probe));
        // The size check comes first, so the element loop never reads past either vector.
        ASSERT_EQ(trace.size(), r.trace.size()) << r.name;
        // The tolerance covers values that fractional steps build up in floating point.
        for (std::size_t i = 0; i < trace.size(); ++i)
            EXPECT_NEAR(trace[i], r.trace[i], 1e-12) << r.name << " #" << i;
    }
}

TEST_F(ControlStructureTest, ForLoopsNestTenDeep) {
    // kMaxForNesting nested loops of two passes each around one Inc(b); with ten levels b is
    // raised 2^10 = 1024 times.
    NoteLines source(kMaxForNesting, u"#For a := 1 to 2");
    source.push_back(u"#Inc(b)");
    source.insert(source.end(), kMaxForNesting, u"#Next");
    source.push_back(u"#Draw");
    // b is parameter slot 2 (its target code in LineCompilerTest is 2), so it is zeroed here
    // before the count starts.
    Doc().Prm(2).Value = 0;
    ASSERT_TRUE(Compile(source).ok);
    // Only the single Draw after the last Next records a value.
    EXPECT_THAT(RunTracing(Block(0), QStringLiteral("b")), ElementsAreArray({1024.0}));
}

} // namespace
} // namespace veltar::testing
