#pragma once
// The compiled script set: up to 30 blocks read from the note text, each with
// its source lines and its compiled lines.  There is one process-wide set,
// Macro(); CompileScripts rebuilds it and `init` empties it (tests, the reset
// of the document).

#include "engine/compiler/Expression.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace veltar {

inline constexpr int kMaxBlocks = 30;
inline constexpr int kMaxBlockEntries = 401; // expanded lines of one block, For and Next included
inline constexpr int kMaxForNesting = 10;

// One compiled line.
struct Tlineset {
    std::int32_t sourceLine = -1; // index into the block's TextType; -1 for a generated line
    std::int32_t Stype = 0;       // line type, lt:: in script/LineTypes.h
    std::int32_t parameter = 0;   // jump target, variable code, parameter slot or block index, by type
    QString msg;                  // text argument
    // The compiled expression arguments.  An argument that failed to compile
    // or was left out is an empty expression (evaluates to undefined); the
    // text "Popvalue" is kept uncompiled (take the top of the stack).
    std::vector<TVeltarfunction> gfunc;
};

// One block.
struct TMacroCommandsub {
    QString name;               // button caption and the name `Call` uses
    QStringList TextType;       // the source lines, each beginning with "#"
    QString onparamtable;       // one character per token code named by an On-Change line
    bool OnmouseupExec = false; // runs when the left button is released on the graph
    bool compiled = false;      // compiled without any error; a block that is not refuses to run
    bool visible = false;       // has a visible button (false after HideScript)
    std::vector<Tlineset> lines;

    int count() const { return int(lines.size()); }
    // Stores line `index`, growing `lines` to index + 1 entries when needed.
    void Setline(int index, int sourceL, int Stype1, int parameter1, const QString& mesg1,
                 const std::vector<TVeltarfunction>& gfunc1);
    void Clear();
};

struct Tmacrocommand {
    std::array<TMacroCommandsub, kMaxBlocks> block;
    int lastno = -1; // index of the last block in use; -1 for none

    int count() const { return lastno + 1; }
    void init();
    // Takes the next free block; a 31st block is silently not added.
    void Add(const QString& name1, const QStringList& texttype1);
    // The index of the first block in use whose name equals the text exactly.
    std::optional<int> BlockIndexOfName(const QString& text) const;
    // True when every block in use compiled (also when there is none).
    bool allCompiled() const;
};

Tmacrocommand& Macro();

} // namespace veltar
