#pragma once
// One running block of a script run (private to the runtime).

#include "engine/values/TMstack.h"
#include "script/runtime/ScriptRuntime.h"

namespace veltar {

struct ScriptRuntime::Frame {
    int block = 0;
    int i = 0;                     // the entry to run next
    int current = 0;               // the entry run last
    bool afterEntry = false;       // the entry's closing checks are still due (after a call or a wait)
    ScriptLocals locals;           // x, y, z, w
    TMstack stack;                 // the block's own value stack
    TMstack* outerStack = nullptr; // the stack current when the block started

    const TMacroCommandsub& macro() const { return Macro().block[std::size_t(block)]; }
};

} // namespace veltar
