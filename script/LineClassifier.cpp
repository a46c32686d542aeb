/*
 * Gives a script line its lt:: type. Full-width blanks are made plain, and a leading "#" and the
 * blanks after it are dropped. The text is then tested against an ordered table of keyword rules,
 * and the first match wins. A rule may also require a substring anywhere in the text, and the last
 * rule takes any text containing ":=" as an assignment. A "#" line that matches nothing is
 * Unknown, and any other line is None.
 */
#include "script/LineClassifier.h"

#include "script/LineTypes.h"
#include "script/ScriptText.h"

#include <array>

namespace veltar {
namespace {

using namespace scripttext;

struct Rule {
    const char16_t* keyword; // "" matches every text
    int type;
    const char16_t* mustContain; // a further substring test, or nullptr
};

// In the order of testing: the first rule that matches gives the type, so a
// longer keyword stands before any keyword that is a prefix of it.
constexpr std::array kRules = {
    Rule{u"HideScript", lt::HideScript, nullptr},
    Rule{u"//", lt::Comment, nullptr},
    Rule{u"For ", lt::For, u" to "},
    Rule{u"While ", lt::While, nullptr},
    Rule{u"If ", lt::If, u"Then"},
    Rule{u"Endif ", lt::Endif, nullptr},
    Rule{u"Else ", lt::Else, nullptr},
    Rule{u"---", lt::BlockEnd, nullptr},
    Rule{u"End ", lt::End, nullptr},
    Rule{u"Inc(", lt::Inc, nullptr},
    Rule{u"Dec(", lt::Dec, nullptr},
    Rule{u"Wait(", lt::WaitFor, nullptr},
    Rule{u"Wait", lt::WaitTimer, nullptr},
    Rule{u"SetTime(", lt::SetTime, nullptr},
    Rule{u"ClrAImg(", lt::ClrAImgOf, nullptr},
    Rule{u"ClrAImg ", lt::ClrAImg, nullptr},
    Rule{u"SetAImg ", lt::SetAImg, nullptr},
    Rule{u"ClrAImgData(", lt::ClrAImgDataOf, nullptr},
    Rule{u"ClrAImgData ", lt::ClrAImgData, nullptr},
    Rule{u"AimgOn ", lt::AimgOn, nullptr},
    Rule{u"AimgOff ", lt::AimgOff, nullptr},
    Rule{u"Draw ", lt::Draw, nullptr},
    Rule{u"Calc ", lt::Calc, nullptr},
    Rule{u"OverDraw ", lt::OverDraw, nullptr},
    Rule{u"Draw: ", lt::Draw, nullptr},
    Rule{u"Calc: ", lt::Calc, nullptr},
    Rule{u"OverDraw: ", lt::OverDraw, nullptr},
    Rule{u"RefreshSticker ", lt::RefreshSticker, nullptr},
    Rule{u"RefreshMemo ", lt::RefreshSticker, nullptr},
    Rule{u"ShowAImg ", lt::Refresh, nullptr},
    Rule{u"Refresh ", lt::Refresh, nullptr},
    Rule{u"On ", lt::OnChange, u" Change"},
    Rule{u"OnMouseup", lt::OnMouseup, nullptr},
    Rule{u"Wend ", lt::Wend, nullptr},
    Rule{u"Next ", lt::Next, nullptr},
    Rule{u"SetAreaSize(", lt::SetAreaSize, nullptr},
    Rule{u"SetArea(", lt::SetArea, nullptr},
    Rule{u"SetCenterPos(", lt::SetCenterPos, nullptr},
    Rule{u"Zoom(", lt::Zoom, nullptr},
    Rule{u"Pause ", lt::Pause, nullptr},
    Rule{u"Pause(", lt::Pause, nullptr},
    Rule{u"ShowObj(", lt::ShowObj, nullptr},
    Rule{u"HideObj(", lt::HideObj, nullptr},
    Rule{u"InvShowObj(", lt::InvShowObj, nullptr},
    Rule{u"ShowToggleObj(", lt::ShowToggleObj, nullptr},
    Rule{u"ShowAxes", lt::ShowAxes, nullptr},
    Rule{u"HideAxes", lt::HideAxes, nullptr},
    Rule{u"ShowToggleAxes", lt::ShowToggleAxes, nullptr},
    Rule{u"ShowMesh", lt::ShowMesh, nullptr},
    Rule{u"HideMesh", lt::HideMesh, nullptr},
    Rule{u"ShowToggleMesh", lt::ShowToggleMesh, nullptr},
    Rule{u"Sub(", lt::Sub, nullptr},
    Rule{u"Call(", lt::Call, nullptr},
    Rule{u"Push(", lt::Push, nullptr},
    Rule{u"Pop(", lt::Pop, nullptr},
    Rule{u"ChangeStack(", lt::ChangeStack, nullptr},
    Rule{u"PlayRepeat", lt::PlayRepeat, nullptr},
    Rule{u"PlaySync(", lt::PlaySync, nullptr},
    Rule{u"PlayAfter", lt::PlayAfter, nullptr},
    Rule{u"Play(", lt::Play, nullptr},
    Rule{u"Play", lt::PlayBuffer, nullptr},
    Rule{u"StopWave", lt::StopWave, nullptr},
    Rule{u"SetSampleRate(", lt::SetSampleRate, nullptr},
    Rule{u"SetColor(", lt::SetColor, nullptr},
    Rule{u"SetLineColor(", lt::SetLineColor, nullptr},
    Rule{u"SetInsideColor(", lt::SetInsideColor, nullptr},
    Rule{u"SetStepSize(", lt::SetStepSize, nullptr},
    Rule{u"ClrAllCells", lt::ClrAllCells, nullptr},
    Rule{u"_", lt::Call, nullptr},
    Rule{u"ClrCells(", lt::ClrCells, nullptr},
    Rule{u"ClrColumn(", lt::ClrColumn, nullptr},
    Rule{u"TrimColumns(", lt::TrimColumns, nullptr},
    Rule{u"TrimColumn(", lt::TrimColumn, nullptr},
    Rule{u"SortColumn(", lt::SortColumn, nullptr},
    Rule{u"SortDesColumn(", lt::SortDesColumn, nullptr},
    Rule{u"", lt::Assignment, u":="},
};

// The substring test lets a keyword fall through. "For i := 1 to 3" is a For, but "For i := 1"
// lacks " to " and ends at the final rule as an assignment through its ":=".
bool Matches(const Rule& rule, const QString& text) {
    if (!StartsWithKeyword(text, rule.keyword)) return false;
    return !rule.mustContain || ContainsText(text, rule.mustContain);
}

} // namespace

int ClassifyScriptLine(const QString& line) {
    QString text = WithPlainBlanks(line);
    // Whether the line is a script line is settled before the "#" is cut. Only that decides
    // between Unknown and None when no rule matches.
    const bool scriptLine = text.startsWith(u'#');
    if (scriptLine) text = TrimmedLeft(text.mid(1));
    // Order decides between overlapping keywords. "Wait(2)" meets "Wait(" before "Wait", so it is
    // WaitFor, while a bare "Wait" is WaitTimer. Likewise "PlayRepeat", "PlaySync(" and "Play("
    // are tested before the bare "Play".
    for (const Rule& rule : kRules)
        if (Matches(rule, text)) return rule.type;
    // Example: "#foo" is Unknown and later fails in CompileCommand as a syntax error, while a note
    // line without "#" is None.
    return scriptLine ? lt::Unknown : lt::None;
}

} // namespace veltar
