#pragma once
// The document history: snapshots of the whole document text, taken after
// each change.  At most kUndoCapacity snapshots are kept; pushing one more
// discards the oldest.  BackupPt counts the snapshots up to the current
// state; lastpt the snapshots held.

#include "document/TstringData.h"

#include <deque>

namespace veltar {

inline constexpr int kUndoCapacity = 50;

class TBackUp {
public:
    // Frees every snapshot; BackupPt and lastpt become 0.
    void Clear();
    // Records `slist` at the current position, freeing the redo tail.  Nothing
    // is recorded when it has the same lines as the snapshot just before the
    // position; at capacity the oldest snapshot is discarded first.
    void push(const TstringData& slist);
    // One step back: BackupPt decreases and `slist` receives the snapshot at
    // the new position.  False, and nothing changes, at position 0.
    bool Pop(TstringData& slist);
    // One step forward: when BackupPt < lastpt - 1, BackupPt increases and
    // `slist` receives the snapshot at the new position; false otherwise.
    bool GetNextData(TstringData& slist);
    bool CanGoFward() const { return BackupPt() + 1 < lastpt(); }
    bool empty() const { return BackupPt() == 0; }

    int BackupPt() const { return backupPt_; }
    int lastpt() const { return int(snapshots_.size()); }

private:
    void copyOut(TstringData& slist) const;

    std::deque<TextLines> snapshots_;
    int backupPt_ = 0;
};

// The one document history of the program (UndoRing); ClearUndo resets it.
TBackUp& UndoRing();

} // namespace veltar
