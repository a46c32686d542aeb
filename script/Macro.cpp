/*
 * Stores the compiled blocks. Tmacrocommand hands out its fixed array of blocks in order through
 * Add, with lastno marking the last one in use, and init clears every block. Each block's Setline
 * fills `lines` by index. Macro returns a single function-local static set, created at its first
 * call.
 */
#include "script/Macro.h"

namespace veltar {

void TMacroCommandsub::Setline(int index, int sourceL, int Stype1, int parameter1, const QString& mesg1,
                               const std::vector<TVeltarfunction>& gfunc1) {
    if (index < 0) return;
    // Indices skipped over are filled with default Tlinesets, with sourceLine -1 and Stype 0.
    if (index >= count()) lines.resize(std::size_t(index) + 1);
    lines[std::size_t(index)] = Tlineset{sourceL, Stype1, parameter1, mesg1, gfunc1};
}

void TMacroCommandsub::Clear() {
    lines.clear();
    name.clear();
    TextType.clear();
    onparamtable.clear();
    // A reused block must not keep the trigger of the block it held before.
    OnmouseupExec = false;
    compiled = false;
    // Add sets visible back to true for a newly taken block.
    visible = false;
}

void Tmacrocommand::init() {
    for (TMacroCommandsub& sub : block) sub.Clear();
    lastno = -1;
}

void Tmacrocommand::Add(const QString& name1, const QStringList& texttype1) {
    // With lastno at 29 every block is taken, and nothing changes.
    if (lastno >= kMaxBlocks - 1) return;
    TMacroCommandsub& sub = block[std::size_t(++lastno)];
    sub.Clear();
    sub.name = name1;
    sub.TextType = texttype1;
    sub.visible = true;
}

std::optional<int> Tmacrocommand::BlockIndexOfName(const QString& text) const {
    // Only blocks in use are searched; the comparison is case-sensitive, and with duplicate names
    // the lowest index wins.
    for (int i = 0; i < count(); ++i)
        if (block[std::size_t(i)].name == text) return i;
    return std::nullopt;
}

bool Tmacrocommand::allCompiled() const {
    for (int i = 0; i < count(); ++i)
        if (!block[std::size_t(i)].compiled) return false;
    return true;
}

Tmacrocommand& Macro() {
    static Tmacrocommand macro;
    return macro;
}

} // namespace veltar
