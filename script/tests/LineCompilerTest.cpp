// The compiled line of every command: its type, parameter, text argument and
// compiled expressions; the assignment targets; the object names; the block
// flags of On-Change, OnMouseup and HideScript.

#include "ScriptFixture.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/Evaluator.h"
#include "script/LineTypes.h"
#include "script/ObjectNames.h"
#include "script/VarCode.h"

#include <cmath>
#include <limits>

namespace veltar::testing {
namespace {

// Adds nothing to ScriptTest; the name only groups the compiled-line tests.
class LineCompilerTest : public ScriptTest {};

// NaN never equals itself, so the checks detect it with isnan and then test for empty expression
// text instead of a value.
constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN(); // an empty expression

// One compile case: the line, its expected type, parameter and text argument, and the value of
// each compiled expression.
struct CompiledLine {
    const char* line;
    int type;
    int parameter;
    const char* msg;
    std::vector<double> gfunc; // the value of each expression, kEmpty for an empty one
};

// In a one-line block, While, If and Else point at count 1 and Wend at itself, index 0, as the
// jump rules give. Missing arguments are filled: SetArea(1, 2) gets two empty slots, SetLineColor
// a -1 colour and SetStepSize(b) a step of 1. Call and Sub hold the index of the block "move" (1)
// and four argument slots. Pause adds a fixed prompt after a carriage return. Object names stay in
// msg as typed.
const CompiledLine kLines[] = {
    {"#a := 2+3", lt::Assignment, 1, "", {5}},
    {"#Wait(100)", lt::WaitFor, 0, "", {100}},
    {"#ClrAImg", lt::ClrAImg, 0, "", {}},
    {"#ClrAImg(P, y1)", lt::ClrAImgOf, 0, "P, y1", {}},
    {"#ClrAImgData", lt::ClrAImgData, 0, "", {}},
    {"#ClrAImgData(C2)", lt::ClrAImgDataOf, 0, "C2", {}},
    {"#While 1", lt::While, 1, "", {1}},
    {"#Wend", lt::Wend, 0, "", {}},
    {"#Draw", lt::Draw, 0, "", {}},
    {"#Draw:", lt::Draw, 0, ":", {}},
    {"#SetAImg", lt::SetAImg, 0, "", {}},
    {"#Calc", lt::Calc, 0, "", {}},
    {"#Calc :", lt::Calc, 0, ":", {}},
    {"#If 2 Then", lt::If, 1, "", {2}},
    {"#Endif", lt::Endif, 0, "", {}},
    {"#Else", lt::Else, 1, "", {}},
    {"#ShowAImg", lt::Refresh, 0, "", {}},
    {"#Refresh", lt::Refresh, 0, "", {}},
    {"#RefreshSticker", lt::RefreshSticker, 0, "", {}},
    {"#RefreshMemo", lt::RefreshSticker, 0, "", {}},
    {"#SetArea(-1, -2, 3, 4)", lt::SetArea, 0, "", {-1, -2, 3, 4}},
    {"#SetArea(1, 2)", lt::SetArea, 0, "", {1, 2, kEmpty, kEmpty}},
    {"#SetAreaSize(400, 300)", lt::SetAreaSize, 0, "", {400, 300}},
    {"#AimgOn", lt::AimgOn, 0, "", {}},
    {"#AimgOff", lt::AimgOff, 0, "", {}},
    {"#ShowObj(P)", lt::ShowObj, 0, "P", {}},
    {"#HideObj(y1, C2, P, L3)", lt::HideObj, 0, "y1, C2, P, L3", {}},
    {"#InvShowObj(A)", lt::InvShowObj, 0, "A", {}},
    {"#OverDraw:", lt::OverDraw, 0, ":", {}},
    {"#ShowToggleObj(l30)", lt::ShowToggleObj, 0, "l30", {}},
    {"#Play(x, 0, 1, 2)", lt::Play, 15, "", {0, 1, 2}},
    {"#PlaySync(a, 0, 1, 2)", lt::PlaySync, 1, "", {0, 1, 2}},
    {"#PlayRepeat", lt::PlayRepeat, 0, "", {}},
    {"#PlayAfter(k, 0, 1)", lt::PlayAfter, 14, "", {0, 1, kEmpty}},
    {"#Play", lt::PlayBuffer, 0, "", {}},
    {"#StopWave", lt::StopWave, 0, "", {}},
    {"#SetSampleRate(8000)", lt::SetSampleRate, 0, "", {8000}},
    {"#SetSampleRate()", lt::SetSampleRate, 0, "", {kEmpty}},
    {"#Wait 100", lt::WaitTimer, 0, "", {}},
    {"#SetTime(2*250)", lt::SetTime, 0, "", {500}},
    {"#SetColor(P, 255)", lt::SetColor, 0, "P", {255}},
    {"#SetLineColor(y2)", lt::SetLineColor, 0, "y2", {-1}},
    {"#SetInsideColor(L1, 2^8)", lt::SetInsideColor, 0, "L1", {256}},
    {"#ClrAllCells", lt::ClrAllCells, 0, "", {}},
    {"#SetStepSize(θ, 0.5)", lt::SetStepSize, 13, "", {0.5}},
    {"#SetStepSize(b)", lt::SetStepSize, 2, "", {1}},
    {"#ShowAxes", lt::ShowAxes, 0, "", {}},
    {"#HideAxes", lt::HideAxes, 0, "", {}},
    {"#ShowToggleAxes", lt::ShowToggleAxes, 0, "", {}},
    {"#ShowMesh", lt::ShowMesh, 0, "", {}},
    {"#HideMesh", lt::HideMesh, 0, "", {}},
    {"#ShowToggleMesh", lt::ShowToggleMesh, 0, "", {}},
    {"#ClrColumn(2)", lt::ClrColumn, 0, "", {2}},
    {"#TrimColumn(3)", lt::TrimColumn, 0, "", {3}},
    {"#TrimColumns(1, 2)", lt::TrimColumns, 0, "", {1, 2}},
    {"#SortColumn(4)", lt::SortColumn, 0, "", {4}},
    {"#SortDesColumn(5)", lt::SortDesColumn, 0, "", {5}},
    {"#SetCenterPos(1)", lt::SetCenterPos, 0, "", {1, kEmpty}},
    {"#Zoom(2)", lt::Zoom, 0, "", {2}},
    {"#ClrCells(0, 1, 2, 3)", lt::ClrCells, 0, "", {0, 1, 2, 3}},
    {"#Pop()", lt::PopDiscard, 0, "", {}},
    {"#ChangeStack(5)", lt::ChangeStack, 0, "", {5}},
    {"#Push(7)", lt::Push, 0, "", {7}},
    {"#Call(move, 1, (2, 3))", lt::Call, 1, "", {1, 2, kEmpty, kEmpty}},
    {"#Sub(move)", lt::Sub, 1, "", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"#_move(3)", lt::Call, 1, "", {3, kEmpty, kEmpty, kEmpty}},
    {"#Pause", lt::Pause, 0, "    続けますか", {}},
    {"#Pause(止まります)", lt::Pause, 0, "止まります\r    続けますか", {}},
    {"#End", lt::End, 0, "", {}},
    {"#// note", lt::Comment, 0, "", {}},
};

TEST_F(LineCompilerTest, EveryCommandCompilesToItsLine) {
    for (const CompiledLine& c : kLines) {
        ResetAll();
        // A second block named "move" for the calls to find.
        ASSERT_TRUE(Compile({U(c.line), u"", u"#// move"}).ok) << c.line;
        // Every command in the table must compile to exactly one line.
        ASSERT_EQ(Block(0).count(), 1) << c.line;
        const Tlineset& line = Block(0).lines[0];
        EXPECT_EQ(line.sourceLine, 0) << c.line;
        EXPECT_EQ(line.Stype, c.type) << c.line;
        EXPECT_EQ(line.parameter, c.parameter) << c.line;
        EXPECT_EQ(line.msg, Q(c.msg)) << c.line;
        ASSERT_EQ(line.gfunc.size(), c.gfunc.size()) << c.line;
        for (std::size_t i = 0; i < c.gfunc.size(); ++i) {
            // An empty slot holds no expression text, so there is nothing to evaluate.
            if (std::isnan(c.gfunc[i])) {
                EXPECT_TRUE(line.gfunc[i].TextType.empty()) << c.line << " argument " << i;
                continue;
            }
            // A value that is present must evaluate as effective and match exactly.
            Tvalue v = Evaluate(line.gfunc[i]);
            EXPECT_TRUE(v.effective) << c.line << " argument " << i;
            EXPECT_EQ(double(v.Value), c.gfunc[i]) << c.line << " argument " << i;
        }
    }
}

TEST_F(LineCompilerTest, PopIntoAVariableKeepsPopvalueUncompiled) {
    // Pop(b) is rewritten to an assignment to b, code 2.
    ASSERT_TRUE(Compile({u"#Pop(b)"}).ok);
    const Tlineset& line = Block(0).lines[0];
    EXPECT_EQ(line.Stype, lt::Assignment);
    EXPECT_EQ(line.parameter, 2);
    ASSERT_EQ(line.gfunc.size(), 1u);
    // The expression keeps the text "Popvalue" but no executable code.
    EXPECT_EQ(line.gfunc[0].TextType, u"Popvalue");
    EXPECT_TRUE(line.gfunc[0].ExecType.empty());
}

TEST_F(LineCompilerTest, IndexedAssignmentsCompileTheirIndices) {
    // An indexed target carries three expressions, and slots 1 and 2 hold its indices.
    ASSERT_TRUE(Compile({u"#Cells(1+1, 3) := 9", u"#P(4).y := 1"}).ok);
    for (int i : {0, 1}) ASSERT_EQ(Block(0).lines[std::size_t(i)].gfunc.size(), 3u);
    const Tlineset& cells = Block(0).lines[0];
    EXPECT_EQ(cells.parameter, varcode::Cells);
    // Cells(1+1, 3) evaluates its indices to 2 and 3.
    EXPECT_EQ(double(Evaluate(cells.gfunc[1]).Value), 2);
    EXPECT_EQ(double(Evaluate(cells.gfunc[2]).Value), 3);
    const Tlineset& point = Block(0).lines[1];
    EXPECT_EQ(point.parameter, varcode::PointByNumber);
    EXPECT_EQ(double(Evaluate(point.gfunc[1]).Value), 4);
    // P(4).y gives point 4 and component 2, since x, y and r give 1, 2 and 3 in kTargets.
    EXPECT_EQ(double(Evaluate(point.gfunc[2]).Value), 2);
}

// One target case: the assignment target text, the code VarCode must give and the texts of its two
// indices.
struct Target {
    const char* text;
    int code;
    const char* first;
    const char* second;
};

// Point components add the point's number to 1000 for x, 2000 for y and 3000 for r, and a bare
// point adds it to 4000: P is point 1, so P.x is 1001 and P is 4001, and A.r is 3008. Indexed
// forms give codes 101 to 105 with the index texts, and a missing second index becomes "0".
// Underscore forms give a cell code with the index after "_" and a second index taken from the
// letter. Blanks around "." and "(" are accepted. Anything unrecognised gives -1 with empty
// indices.
const Target kTargets[] = {
    {"a", 1, "", ""},
    {"k", 14, "", ""},
    {"θ", 13, "", ""},
    {"@", 13, "", ""},
    {"x", 51, "", ""},
    {"y", 52, "", ""},
    {"z", 53, "", ""},
    {"w", 54, "", ""},
    {"X.x", 51, "", ""},
    {"X.y", 52, "", ""},
    {"Y.x", 53, "", ""},
    {"Y.y", 54, "", ""},
    {"Xx", 51, "", ""},
    {"P.x", 1001, "", ""},
    {"Py", 2001, "", ""},
    {"A.r", 3008, "", ""},
    {" O . x ", 1022, "", ""},
    {"X.r", 3023, "", ""},
    {"P", 4001, "", ""},
    {"Y", 4024, "", ""},
    {"P(3)", 101, "3", "0"},
    {"P(3, 2)", 101, "3", "2"},
    {"P(i).x", 101, "i", "1"},
    {"P (1) . r", 101, "1", "3"},
    {"Cells(1, 2)", 102, "1", "2"},
    {"CellsP(1,2)", 103, "1", "2"},
    {"Cell(4)", 104, "4", "0"},
    {"CellP(n+1, 2)", 105, "n+1", "2"},
    {"a_3", 104, "3", "1"},
    {"e_1", 104, "1", "5"},
    {"t_(n+1)", 104, "(n+1)", "10"},
    {"A_2", 105, "2", "1"},
    {"Q_1", 105, "1", "9"},
    {"Z", -1, "", ""},
    {"xx", -1, "", ""},
    {"Q.z", -1, "", ""},
    {"P(1, 2).x", -1, "", ""},
    {"P(1", -1, "", ""},
    {"Cells(1, 2, 3)", -1, "", ""},
    {"Cells(1)x", -1, "", ""},
    {"g_1", -1, "", ""},
    {"f", -1, "", ""},
    {"1", -1, "", ""},
    {"", -1, "", ""},
};

TEST(VarCode, TargetsGiveTheirCodes) {
    for (const Target& t : kTargets) {
        // VarCode returns the code and both index texts in one result.
        VarTarget target = VarCode(Q(t.text));
        EXPECT_EQ(target.code, t.code) << t.text;
        EXPECT_EQ(target.firstIndex, Q(t.first)) << t.text;
        EXPECT_EQ(target.secondIndex, Q(t.second)) << t.text;
    }
}

// One object-name case; nullopt means the text names no object.
struct Name {
    const char* text;
    std::optional<ScriptObject> object;
};

// Capital letters name points. y/Y names graphs 1 to 20, a leading zero allowed as in "y01", C
// names implicit objects and L figures 1 to 30. Names out of range, with trailing characters or
// with a lowercase point letter name nothing, and so does "y00000000001".
const Name kNames[] = {
    {"P", ScriptObject{ScriptObjectKind::Point, 1}},
    {"A", ScriptObject{ScriptObjectKind::Point, 8}},
    {"O", ScriptObject{ScriptObjectKind::Point, 22}},
    {"y1", ScriptObject{ScriptObjectKind::Graph, 1}},
    {"Y20", ScriptObject{ScriptObjectKind::Graph, 20}},
    {"y01", ScriptObject{ScriptObjectKind::Graph, 1}},
    {"c9", ScriptObject{ScriptObjectKind::Implicit, 9}},
    {"L30", ScriptObject{ScriptObjectKind::Figure, 30}},
    {"l1", ScriptObject{ScriptObjectKind::Figure, 1}},
    {"X", std::nullopt},
    {"p", std::nullopt},
    {"y", std::nullopt},
    {"y21", std::nullopt},
    {"C0", std::nullopt},
    {"L31", std::nullopt},
    {"y1a", std::nullopt},
    {"y+1", std::nullopt},
    {"Q2", std::nullopt},
    {"y00000000001", std::nullopt},
    {"", std::nullopt},
};

TEST(ObjectNames, NamesNameTheirObjects) {
    for (const Name& n : kNames) EXPECT_EQ(ObjectOfName(Q(n.text)), n.object) << n.text;
}

// onparamtable stores one token code per character, so the expected value is built the same way.
QString Codes(std::initializer_list<int> tokens) {
    QString codes;
    for (int token : tokens) codes += QChar(char16_t(token));
    return codes;
}

TEST_F(LineCompilerTest, OnChangeListsTheTokenCodesOfItsNames) {
    // b takes the token after ParamA, θ gives Theta, and the trailing comment is ignored.
    ASSERT_TRUE(Compile({u"#On a, b,θ Change // start", u"#Draw"}).ok);
    EXPECT_EQ(Block(0).onparamtable, Codes({tk::ParamA, tk::ParamA + 1, tk::Theta}));
    // "nothing" names no token and is dropped, while the block still compiles.
    ASSERT_TRUE(Compile({u"#On y1, P, Cells, nothing Change"}).ok);
    // "P" names both the point and the point-component function.
    EXPECT_EQ(Block(0).onparamtable, Codes({tk::Y1, tk::PointComponent, tk::PointP, tk::Cells}));
}

TEST_F(LineCompilerTest, BlockFlagsComeFromTheirLines) {
    // The HideScript line names block 0 from its comment and hides it, and OnMouseup sets that
    // block's flag. The empty line starts block 1, which keeps the defaults: shown, and not run on
    // mouse-up.
    ASSERT_TRUE(Compile({u"#HideScript // hidden", u"#OnMouseup", u"", u"#// shown"}).ok);
    EXPECT_EQ(Block(0).name, QStringLiteral("hidden"));
    EXPECT_FALSE(Block(0).visible);
    EXPECT_TRUE(Block(0).OnmouseupExec);
    EXPECT_TRUE(Block(1).visible);
    EXPECT_FALSE(Block(1).OnmouseupExec);
}

} // namespace
} // namespace veltar::testing
