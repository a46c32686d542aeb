#include "script/JumpTargets.h"

#include "script/LineTypes.h"

namespace veltar {
namespace {

// The first index after `at` where a line of type `close` (or, when
// `alsoElse`, an Else) stands at the nesting level of `at`.
int ForwardMatch(const std::vector<ScriptEntry>& entries, int at, int open, int close, bool alsoElse) {
    int depth = 0;
    for (int i = at + 1; i < int(entries.size()); ++i) {
        int type = entries[std::size_t(i)].type;
        if (type == open)
            ++depth;
        else if (type == close && depth-- == 0)
            return i;
        else if (alsoElse && type == lt::Else && depth == 0)
            return i;
    }
    return int(entries.size());
}

} // namespace

int WhileTarget(const std::vector<ScriptEntry>& entries, int at) {
    return ForwardMatch(entries, at, lt::While, lt::Wend, false);
}

int WendTarget(const std::vector<ScriptEntry>& entries, int at) {
    int depth = 0;
    for (int i = at - 1; i >= 0; --i) {
        int type = entries[std::size_t(i)].type;
        if (type == lt::Wend)
            ++depth;
        else if (type == lt::While && depth-- == 0)
            return i - 1;
    }
    return at;
}

int IfTarget(const std::vector<ScriptEntry>& entries, int at) {
    return ForwardMatch(entries, at, lt::If, lt::Endif, true);
}

int ElseTarget(const std::vector<ScriptEntry>& entries, int at) {
    return ForwardMatch(entries, at, lt::If, lt::Endif, false);
}

} // namespace veltar
