#pragma once
// The drawing-area history: records of the visible ranges, the sizes and the
// tick densities of both axes, taken before each change of the area.  At
// most kAreaHistoryCapacity records are kept; pushing one more discards the
// oldest.

#include "engine/values/Extended.h"

#include <cstdint>
#include <vector>

namespace veltar {

inline constexpr int kAreaHistoryCapacity = 1000;

// One entry: the world ranges of x and y, the drawing-area size in pixels
// (the axes' VHigh), the axes' tick densities (NUmberR) and the plane's
// SquareQ.
struct TAreaRecord {
    Extended Xlow = 0, Xhigh = 0, YLow = 0, YHigh = 0;
    std::int32_t GWidth = 0, GHeight = 0;
    Extended numX = 0, NumY = 0;
    bool ASquareQ = false;
};

// The area record of the document's current axes and plane.
TAreaRecord CurrentAreaRecord();
// Writes `record` into the document's axes and plane.
void StoreAreaRecord(const TAreaRecord& record);

class TBackUpArea {
public:
    // BackupPt and lastpt become 0.
    void Clear();
    // Records `record` at the current position.  Nothing is recorded when the
    // record before the position has the same ranges and size (densities and
    // the square flag are not compared); at capacity the oldest is discarded.
    void push(const TAreaRecord& record);
    // One step back; false, and nothing changes, at position 0.
    bool Pop(TAreaRecord& record);
    // One step forward when BackupPt < lastpt - 1; false otherwise.
    bool GetNextData(TAreaRecord& record);
    bool CanGoFward() const { return BackupPt() + 1 < lastpt(); }
    bool empty() const { return BackupPt() == 0; }

    int BackupPt() const { return backupPt_; }
    int lastpt() const { return int(records_.size()); }

    // PushArea's memory of its previous `once` argument (ClearArea resets it).
    bool previousPushOnce = false;

private:
    std::vector<TAreaRecord> records_;
    int backupPt_ = 0;
};

// The one area history of the program (AreaHistory); ClearArea resets it.
TBackUpArea& AreaHistory();

} // namespace veltar
