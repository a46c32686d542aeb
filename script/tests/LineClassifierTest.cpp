// Line classification: every line type, the order of the rules, the keyword
// forms with a trailing blank, letter case and full-width blanks.

#include "ScriptFixture.h"

#include "script/LineClassifier.h"
#include "script/LineTypes.h"

namespace veltar::testing {
namespace {

// One classifier case: a raw note line and the line type it must get.
struct Classified {
    const char* line;
    int type;
};

// The arguments decide between similar types: "Wait(100)" is WaitFor while "Wait 100" is
// WaitTimer, and ClrAImg, ClrAImgData and Play change type once they have parentheses. RefreshMemo
// shares RefreshSticker, ShowAImg shares Refresh, and "_move" is a Call. "Pop(a)" is classified as
// Pop even though it compiles to an assignment.
const Classified kEveryType[] = {
    {"#HideScript", lt::HideScript},
    {"#HideScript // hidden", lt::HideScript},
    {"#// move", lt::Comment},
    {"#For i := 1 to 3", lt::For},
    {"#While a<3", lt::While},
    {"#If a>1 Then", lt::If},
    {"#Endif", lt::Endif},
    {"#Else", lt::Else},
    {"#---", lt::BlockEnd},
    {"#End", lt::End},
    {"#Inc(a)", lt::Inc},
    {"#Dec(a, 2)", lt::Dec},
    {"#Wait(100)", lt::WaitFor},
    {"#Wait 100", lt::WaitTimer},
    {"#SetTime(500)", lt::SetTime},
    {"#ClrAImg(P)", lt::ClrAImgOf},
    {"#ClrAImg", lt::ClrAImg},
    {"#SetAImg", lt::SetAImg},
    {"#ClrAImgData(P)", lt::ClrAImgDataOf},
    {"#ClrAImgData", lt::ClrAImgData},
    {"#AimgOn", lt::AimgOn},
    {"#AimgOff", lt::AimgOff},
    {"#Draw", lt::Draw},
    {"#Calc", lt::Calc},
    {"#OverDraw", lt::OverDraw},
    {"#Draw:", lt::Draw},
    {"#Calc:", lt::Calc},
    {"#OverDraw:", lt::OverDraw},
    {"#RefreshSticker", lt::RefreshSticker},
    {"#RefreshMemo", lt::RefreshSticker},
    {"#ShowAImg", lt::Refresh},
    {"#Refresh", lt::Refresh},
    {"#On a Change", lt::OnChange},
    {"#OnMouseup", lt::OnMouseup},
    {"#Wend", lt::Wend},
    {"#Next", lt::Next},
    {"#SetAreaSize(400, 400)", lt::SetAreaSize},
    {"#SetArea(0, 0, 1, 1)", lt::SetArea},
    {"#SetCenterPos(0, 0)", lt::SetCenterPos},
    {"#Zoom(2)", lt::Zoom},
    {"#Pause", lt::Pause},
    {"#Pause(止まります)", lt::Pause},
    {"#ShowObj(P)", lt::ShowObj},
    {"#HideObj(P)", lt::HideObj},
    {"#InvShowObj(P)", lt::InvShowObj},
    {"#ShowToggleObj(P)", lt::ShowToggleObj},
    {"#ShowAxes", lt::ShowAxes},
    {"#HideAxes", lt::HideAxes},
    {"#ShowToggleAxes", lt::ShowToggleAxes},
    {"#ShowMesh", lt::ShowMesh},
    {"#HideMesh", lt::HideMesh},
    {"#ShowToggleMesh", lt::ShowToggleMesh},
    {"#Sub(move)", lt::Sub},
    {"#Call(move)", lt::Call},
    {"#Push(1)", lt::Push},
    {"#Pop(a)", lt::Pop},
    {"#ChangeStack(1)", lt::ChangeStack},
    {"#PlayRepeat", lt::PlayRepeat},
    {"#PlaySync(x, 0, 1, x)", lt::PlaySync},
    {"#PlayAfter(x, 0, 1, x)", lt::PlayAfter},
    {"#Play(x, 0, 1, x)", lt::Play},
    {"#Play", lt::PlayBuffer},
    {"#StopWave", lt::StopWave},
    {"#SetSampleRate(8000)", lt::SetSampleRate},
    {"#SetColor(P, 255)", lt::SetColor},
    {"#SetLineColor(P, 255)", lt::SetLineColor},
    {"#SetInsideColor(P, 255)", lt::SetInsideColor},
    {"#SetStepSize(a, 1)", lt::SetStepSize},
    {"#ClrAllCells", lt::ClrAllCells},
    {"#_move", lt::Call},
    {"#ClrCells(0, 1, 2, 3)", lt::ClrCells},
    {"#ClrColumn(1)", lt::ClrColumn},
    {"#TrimColumns(1, 2)", lt::TrimColumns},
    {"#TrimColumn(1)", lt::TrimColumn},
    {"#SortColumn(1)", lt::SortColumn},
    {"#SortDesColumn(1)", lt::SortDesColumn},
    {"#a := 1", lt::Assignment},
    {"#hello", lt::Unknown},
};

// Each case is classified as a whole line, "#" included.
TEST(LineClassifier, EveryKeywordGivesItsLineType) {
    for (const Classified& c : kEveryType) EXPECT_EQ(ClassifyScriptLine(Q(c.line)), c.type) << c.line;
}

// "Endif//done" still counts because a comment may follow the keyword directly. "For" without
// "to", "If" without "Then", "On" without "Change" and "Inc" followed by a blank all fall through
// to other rules. A line that is "#" alone is Unknown, while text without "#" becomes None unless
// it reads as a command or an assignment.
const Classified kRuleDetails[] = {
    // Keywords with a trailing blank need a blank, the end, or a comment after them.
    {"#Endif // done", lt::Endif},
    {"#Endif//done", lt::Endif},
    {"#Endifx", lt::Unknown},
    {"#Drawing", lt::Unknown},
    {"#Draw :", lt::Draw},
    {"#Next t", lt::Next},
    {"#ClrAImgDataX", lt::Unknown},
    // Keywords without a trailing blank are plain prefixes.
    {"#Waiting", lt::WaitTimer},
    {"#ShowAxesNow", lt::ShowAxes},
    // Extra conditions of For, If and On.
    {"#For i := 1", lt::Assignment},
    {"#If a>1", lt::Unknown},
    {"#If a>1 THEN b := 1", lt::If},
    {"#On a", lt::Unknown},
    {"#Inc (a)", lt::Unknown},
    // Letter case, blanks after "#", full-width blanks.
    {"#DRAW", lt::Draw},
    {"#wend", lt::Wend},
    {"#   Wait(1)", lt::WaitFor},
    {"#\xE3\x80\x80"
     "Draw",
     lt::Draw},
    {"#Draw\xE3\x80\x80", lt::Draw},
    {"# ---", lt::BlockEnd},
    // Lines without "#" are classified too, but only as text.
    {"Draw the graph", lt::Draw},
    {"x := 1", lt::Assignment},
    {"plain text", lt::None},
    {"", lt::None},
    {"#", lt::Unknown},
};

// The same check as the table above, run over the rule-order, case and blank cases.
TEST(LineClassifier, RuleOrderBlanksCaseAndComments) {
    for (const Classified& c : kRuleDetails) EXPECT_EQ(ClassifyScriptLine(Q(c.line)), c.type) << c.line;
}

} // namespace
} // namespace veltar::testing
