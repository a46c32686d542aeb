#include "document/UndoRing.h"

namespace veltar {

void TBackUp::Clear() {
    snapshots_.clear();
    backupPt_ = 0;
}

void TBackUp::push(const TstringData& slist) {
    TextLines lines = slist.Lines();
    if (backupPt_ > 0 && snapshots_[std::size_t(backupPt_ - 1)] == lines) return;
    // The discarded oldest snapshot is freed at once rather than kept in a
    // spare slot until the next rotation: it is unreachable either way.
    if (backupPt_ == kUndoCapacity) {
        snapshots_.pop_front();
        --backupPt_;
    }
    snapshots_.resize(std::size_t(backupPt_));
    snapshots_.push_back(std::move(lines));
    ++backupPt_;
}

bool TBackUp::Pop(TstringData& slist) {
    if (backupPt_ <= 0) return false;
    --backupPt_;
    copyOut(slist);
    return true;
}

bool TBackUp::GetNextData(TstringData& slist) {
    if (backupPt_ >= lastpt() - 1) return false;
    ++backupPt_;
    copyOut(slist);
    return true;
}

void TBackUp::copyOut(TstringData& slist) const {
    slist.Assign(snapshots_[std::size_t(backupPt_)]);
}

TBackUp& UndoRing() {
    static TBackUp ring;
    return ring;
}

} // namespace veltar
