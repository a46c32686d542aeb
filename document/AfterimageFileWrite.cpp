// Writing the afterimage file.

#include "document/AfterimageFile.h"

#include "document/AfterimageReferences.h"
#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/ExtendedBytes.h"
#include "engine/compiler/Tokens.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <vector>

namespace veltar {

namespace {

// Appends fixed-size little-endian fields to `out`. Its field order and widths are exactly the
// ones ByteReader takes in AfterimageFileRead.cpp, so any change here must be made in ReadPoint,
// ReadValue and ReadFrame as well.
class ByteWriter {
public:
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void byte(int value) { out_.append(char(std::uint8_t(value))); }
    void zeros(int count) { out_.append(count, '\0'); }
    // The low byte goes first: 0x01020304 is written as 04 03 02 01, which ByteReader::int32
    // reassembles.
    void int32(std::int32_t value) {
        const auto bits = std::uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8) byte(int(bits >> shift));
    }
    void extended(Extended value) {
        std::uint8_t bytes[kExtendedBytes];
        StoreExtended(value, bytes);
        out_.append(reinterpret_cast<const char*>(bytes), kExtendedBytes);
    }
    // The layout is the dimension byte, one pad byte, the real and the imaginary part, the
    // effective flag and one more pad byte. ReadValue skips the same two pads.
    void value(const Tvalue& v) {
        byte(v.dimension);
        zeros(1);
        extended(v.Value);
        extended(v.Ivalue);
        byte(v.effective);
        zeros(1);
    }
    template <class Colours> void colours(const Colours& colours) {
        for (std::size_t i = 1; i < colours.size(); ++i) int32(colours[i]);
    }

private:
    QByteArray& out_;
};

using ParameterUse = std::array<bool, kLastPrm + 1>; // 1..14

// True when some connected figure with afterimages (AImage) lists `code` among its vertices. A
// vertex of 0 ends a figure's list, and only figures up to lastno are scanned, bounded by
// kSegmentCount.
bool FigureWithAfterimagesUses(int code) {
    const TSegmentData& figures = TheDocument().Segments;
    for (int i = 1; i <= std::min(figures.lastno, kSegmentCount); ++i) {
        const Tsegment& figure = figures.Data[std::size_t(i)];
        if (!figure.AImage) continue;
        for (std::uint8_t vertex : figure.vertex) {
            if (vertex == 0) break;
            if (vertex == code) return true;
        }
    }
    return false;
}

// PrmUsedByAfterimages of each parameter slot.
ParameterUse ParametersUsedByAfterimages() {
    // Entry 0 stays false; slots count from 1.
    ParameterUse used{};
    for (int slot = 1; slot <= kLastPrm; ++slot)
        used[std::size_t(slot)] =
            ObjectsReferringTo(TokenOfParamSlot(slot)).any() || FigureWithAfterimagesUses(slot);
    return used;
}

// The slot byte comes first so the reader knows where the record goes. The zero bytes keep each
// field where ReadPoint expects it.
void WritePoint(ByteWriter& w, int slot, const TPointValue& p) {
    w.byte(slot);
    w.zeros(1);
    w.byte(std::uint8_t(p.kind));
    w.zeros(1);
    w.extended(p.pxv);
    w.extended(p.Pyv);
    w.extended(p.Prv);
    w.int32(p.PColorNo);
    w.int32(p.RcolorNo);
    w.int32(p.DcolorNo);
    w.byte(p.PAImage);
    w.byte(p.RAImage);
    w.int32(p.LabelPos);
    w.byte(p.PWidth);
    w.byte(p.Lwidth);
    w.byte(p.RWidth);
    w.zeros(1);
    w.value(p.prmLow);
    w.value(p.prmHigh);
    w.byte(p.PStyle);
    w.byte(p.Lstyle);
    w.byte(p.LabelAimage);
    w.zeros(1);
}

// The count is taken in a separate pass because the reader needs it before the records. Undefined
// points (kind None) are left out, since StartFrame on reading makes every point undefined until a
// record says otherwise.
void WritePoints(ByteWriter& w, const TColorSet& c) {
    std::int32_t count = 0;
    for (int i = 1; i <= kPntCount; ++i) count += c.pvalue[std::size_t(i)].kind != PointKind::None;
    w.int32(count);
    for (int i = 1; i <= kPntCount; ++i)
        if (c.pvalue[std::size_t(i)].kind != PointKind::None) WritePoint(w, i, c.pvalue[std::size_t(i)]);
}

// Only parameters that some afterimage object refers to and whose frame value differs from the
// document's current value are stored. A missing one reads back as the current value. For example,
// slot 3 used, with frame value 2.5 and document value 1, gives the record (2.5, 3).
void WriteParameters(ByteWriter& w, const TColorSet& c, const ParameterUse& used) {
    std::vector<int> stored;
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (used[std::size_t(slot)] && c.prm(slot).Value != Doc().Prm(slot).Value) stored.push_back(slot);
    w.int32(std::int32_t(stored.size()));
    for (int slot : stored) {
        w.extended(c.prm(slot).Value);
        w.byte(slot);
        w.zeros(1);
    }
}

// The section order must match ReadFrame, which reads the sections back in this sequence without
// any markers.
void WriteFrame(ByteWriter& w, const TColorSet& c, const ParameterUse& used) {
    WritePoints(w, c);
    WriteParameters(w, c, used);
    w.colours(c.yColor);
    w.colours(c.cColor);
    w.colours(c.PColor);
    w.colours(c.PDcolor);
    w.colours(c.SColor);
    w.colours(c.sDColor);
    w.colours(c.sLColor);
}

// A length byte, then the version text without its terminating zero, then zeros up to
// kAfterimageHeaderSize. HasOurHeader compares the length byte and the text.
void WriteHeader(ByteWriter& w, QByteArray& out) {
    w.byte(int(sizeof kAfterimageVersion - 1));
    out.append(kAfterimageVersion);
    w.zeros(kAfterimageHeaderSize - 1 - int(sizeof kAfterimageVersion - 1));
}

// QSaveFile writes to a temporary file, and commit replaces the target only after every step
// succeeded. A failed save therefore leaves any earlier file in place.
bool WriteAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// An empty store gives empty data, which SaveAfterimageFile treats as removing the file. Parameter
// use is worked out once for all frames.
QByteArray AfterimageData() {
    TBpnt& store = Bpnt();
    QByteArray out;
    if (store.empty()) return out;
    ByteWriter w(out);
    WriteHeader(w, out);
    const ParameterUse used = ParametersUsedByAfterimages();
    TColorSet frame;
    // This moves the store's own cursor: SetfirstItem puts it at 1, each readItem advances it, and
    // the loop ends once it passes LastPoint.
    for (store.SetfirstItem(); !store.OutOfData();) {
        store.readItem(frame);
        WriteFrame(w, frame, used);
    }
    return out;
}

FileResult SaveAfterimageFile(const QString& projectPath) {
    Hooks().recordAfterimage();
    const QString fileName = projectPath + kAfterimageExtension;
    const QByteArray bytes = AfterimageData();
    FileResult result;
    // With nothing to write, any existing file is removed; having no file counts as success.
    // Otherwise the data is written whole or not at all.
    const bool written = bytes.isEmpty() ? !QFile::exists(fileName) || QFile::remove(fileName)
                                         : WriteAtomically(fileName, bytes);
    if (!written) {
        result.ok = false;
        result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + fileName);
    }
    return result;
}

} // namespace veltar
