/*
 * Decides from the document which parameter slots are in use and keeps their places in the panel
 * layout in step. A parameter counts as used when its token occurs in a stored expression's
 * DispType or its letter occurs in a script line. ArrangeParameterRows then assigns or withdraws
 * places and returns the shown slots, and MoveParameterRow reorders placed rows.
 */
#include "ui/panel/ParameterArrangement.h"

#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "script/NoteText.h"

#include <algorithm>

namespace veltar {

namespace {

char16_t LetterCharacter(int slot) {
    const char16_t letter = PrmLetters[slot + 1];
    return letter == u'@' ? u'θ' : letter;
}

// Searches the stored DispType for a single token character, not the typed text.
bool Names(const TVeltarfunction& f, char16_t token) {
    return f.DispType.find(token) != std::u16string::npos;
}

bool PointUses(const TPointFunction& p, char16_t token) {
    return Names(p.pV, token) || Names(p.px, token) || Names(p.Py, token) || Names(p.Pr, token) ||
           Names(p.prmLowStr, token) || Names(p.PrmHighStr, token);
}

bool ScriptsMention(char16_t letter) {
    // Script lines are searched for the plain letter, so any occurrence counts, inside words too.
    const NoteLines scripts = SplitNoteText(TheDocument().NoteText).scriptLines;
    return std::any_of(scripts.begin(), scripts.end(), [letter](const std::u16string& line) {
        return line.find(letter) != std::u16string::npos;
    });
}

bool ObjectsUse(char16_t token) {
    const DocumentSlots& d = Doc();
    // Only parameters in defining mode have a Defprm to search.
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (d.Prm(slot).Defmode && Names(d.Prm(slot).Defprm, token)) return true;
    for (int k = 1; k <= kYfxCount; ++k)
        if (Names(d.Yfx[k].equation, token)) return true;
    for (int k = 1; k <= kCfnCount; ++k)
        if (Names(d.Cfn[k].equation, token)) return true;
    for (int n = 1; n <= kPntCount; ++n)
        if (d.Pnt[n].kind != PointKind::None && PointUses(d.Pnt[n], token)) return true;
    return Names(d.Interval.Sfunc, token) || Names(d.Interval.Efunc, token) || Names(d.TableFormula, token);
}

} // namespace

QString ParameterLetter(int slot) {
    return QString(QChar(LetterCharacter(slot)));
}

bool ParameterUsed(int slot) {
    const char16_t letter = LetterCharacter(slot);
    // A parameter whose letter is the x-axis letter is never used, whatever mentions it.
    if (letter == TheDocument().xAxis.axisLetter) return false;
    return ObjectsUse(char16_t(TokenOfParamSlot(slot))) || ScriptsMention(letter);
}

std::vector<int> ArrangeParameterRows(ObjectListLayout<kParamCount>& rows) {
    for (int slot = 1; slot <= kParamCount; ++slot) {
        auto& place = rows.order[std::size_t(slot)];
        const bool used = ParameterUsed(slot);
        if (used && place == 0) {
            // Appends after the highest place: with places 1 and 2 taken, the new row gets 3.
            place = *std::max_element(rows.order.begin() + 1, rows.order.end()) + 1;
        } else if (!used && place > 0) {
            // Closing the gap keeps places contiguous: removing place 2 of 1, 2, 3 turns 3 into 2.
            for (auto& other : rows.order)
                if (other > place) --other;
            place = 0;
        }
    }
    std::vector<int> shown;
    for (int slot = 1; slot <= kParamCount; ++slot)
        if (rows.order[std::size_t(slot)] > 0 && rows.visible[std::size_t(slot)]) shown.push_back(slot);
    std::sort(shown.begin(), shown.end(),
              [&rows](int a, int b) { return rows.order[std::size_t(a)] < rows.order[std::size_t(b)]; });
    return shown;
}

void MoveParameterRow(ObjectListLayout<kParamCount>& rows, int slot, int target) {
    const int from = rows.order[std::size_t(slot)];
    const int to = rows.order[std::size_t(target)];
    if (from == 0 || to == 0 || from == to) return;
    for (auto& place : rows.order) {
        // Moving place 2 to 4 lowers places 3 and 4 to 2 and 3, and moving 4 to 2 raises 2 and 3
        // to 3 and 4; then the slot takes the target's old place.
        if (from < to && place > from && place <= to)
            --place;
        else if (from > to && place >= to && place < from)
            ++place;
    }
    rows.order[std::size_t(slot)] = to;
}

} // namespace veltar
