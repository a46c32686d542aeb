/*
 * Keeps the back and forward list of drawing-area records. push drops every record after the
 * position, appends one and advances; Pop steps back and returns the record at the new position;
 * GetNextData steps forward. CurrentAreaRecord and StoreAreaRecord copy between a record and the
 * document's axes and plane.
 */
#include "document/AreaHistory.h"

#include "document/Document.h"

namespace veltar {

namespace {

bool SameArea(const TAreaRecord& a, const TAreaRecord& b) {
    return a.Xlow == b.Xlow && a.Xhigh == b.Xhigh && a.YHigh == b.YHigh && a.YLow == b.YLow &&
           a.GWidth == b.GWidth && a.GHeight == b.GHeight;
}

} // namespace

TAreaRecord CurrentAreaRecord() {
    const Document& d = TheDocument();
    // The braces follow TAreaRecord's member order: Xlow, Xhigh, YLow, YHigh, GWidth, GHeight,
    // numX, NumY, ASquareQ.
    return {d.xAxis.Low,   d.xAxis.High,    d.yAxis.Low,     d.yAxis.High,   d.xAxis.VHigh,
            d.yAxis.VHigh, d.xAxis.NUmberR, d.yAxis.NUmberR, d.plane.SquareQ};
}

void StoreAreaRecord(const TAreaRecord& record) {
    Document& d = TheDocument();
    d.xAxis.Low = record.Xlow;
    d.xAxis.High = record.Xhigh;
    d.yAxis.Low = record.YLow;
    d.yAxis.High = record.YHigh;
    d.xAxis.VHigh = record.GWidth;
    d.yAxis.VHigh = record.GHeight;
    d.xAxis.NUmberR = record.numX;
    d.yAxis.NUmberR = record.NumY;
    d.plane.SquareQ = record.ASquareQ;
}

void TBackUpArea::Clear() {
    records_.clear();
    backupPt_ = 0;
}

void TBackUpArea::push(const TAreaRecord& record) {
    if (backupPt_ > 0 && SameArea(records_[std::size_t(backupPt_ - 1)], record)) return;
    if (backupPt_ == kAreaHistoryCapacity) {
        records_.erase(records_.begin());
        --backupPt_;
    }
    // Discards the forward records. Example: after pushing A, B, C and popping twice, the position
    // is 1; pushing D keeps A and gives A, D with position 2.
    records_.resize(std::size_t(backupPt_));
    records_.push_back(record);
    ++backupPt_;
}

bool TBackUpArea::Pop(TAreaRecord& record) {
    if (backupPt_ <= 0) return false;
    --backupPt_;
    record = records_[std::size_t(backupPt_)];
    return true;
}

bool TBackUpArea::GetNextData(TAreaRecord& record) {
    // With records A, B, C at position 2 this returns false. At position 1 it moves to 2 and
    // returns C.
    if (backupPt_ >= lastpt() - 1) return false;
    ++backupPt_;
    record = records_[std::size_t(backupPt_)];
    return true;
}

TBackUpArea& AreaHistory() {
    static TBackUpArea history;
    return history;
}

} // namespace veltar
