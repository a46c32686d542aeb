// Reading the afterimage file.  Every count and slot number read is checked
// before it is used, so a damaged file costs at most its own size in time.

#include "document/AfterimageFile.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/ExtendedBytes.h"
#include "document/ReadLimits.h"

#include <QFile>

#include <cstring>

namespace veltar {

namespace {

// Reads fixed-size fields from the bytes; a read past the end sets `failed`
// and gives zeros.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& data) : data_(data) {}

    bool atEnd() const { return pos_ >= data_.size(); }
    bool failed() const { return failed_; }
    // Marks the rest of the data as unreadable.
    void fail() { failed_ = true; }

    const std::uint8_t* take(qsizetype count) {
        if (failed_ || data_.size() - pos_ < count) {
            failed_ = true;
            return nullptr;
        }
        const auto* at = reinterpret_cast<const std::uint8_t*>(data_.constData()) + pos_;
        pos_ += count;
        return at;
    }
    std::uint8_t byte() {
        const std::uint8_t* at = take(1);
        return at ? *at : 0;
    }
    void skip(qsizetype count) { take(count); }
    std::int32_t int32() {
        const std::uint8_t* at = take(4);
        if (!at) return 0;
        return std::int32_t(std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
                            std::uint32_t(at[3]) << 24);
    }
    std::optional<Extended> extended() {
        const std::uint8_t* at = take(kExtendedBytes);
        return at ? LoadExtended(at) : std::optional<Extended>(0);
    }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

constexpr int kMaxPointRecords = kPntCount;
constexpr int kMaxParameterRecords = kLastPrm;

// A colour value keeps its 24 colour bits.
std::int32_t Colour(ByteReader& r) {
    return r.int32() & 0xFFFFFF;
}

// The stored Tvalue form; a part that is not a finite number makes it undefined.
Tvalue ReadValue(ByteReader& r) {
    Tvalue v;
    const std::uint8_t dimension = r.byte();
    r.skip(1);
    const std::optional<Extended> real = r.extended(), imaginary = r.extended();
    const bool effective = r.byte() != 0;
    r.skip(1);
    const bool known =
        dimension == kNoType || dimension == kNumber || dimension == kPair || dimension == kAnyZero;
    v.dimension = known ? dimension : kNumber;
    v.Value = real.value_or(0);
    v.Ivalue = imaginary.value_or(0);
    v.effective = effective && real && imaginary;
    return v;
}

// One point record into `p` (its id and Effective flags stay); the slot
// number it names, or 0 when the record is unusable.
int ReadPoint(ByteReader& r, TPointValue& p) {
    const int slot = r.byte();
    r.skip(1);
    p.kind = PointKind(InRangeOr(r.byte(), 0, kMaxPointKind, std::uint8_t(0)));
    r.skip(1);
    const std::optional<Extended> x = r.extended(), y = r.extended(), radius = r.extended();
    p.pxv = x.value_or(0);
    p.Pyv = y.value_or(0);
    p.Prv = radius.value_or(0);
    if (!x || !y || !radius) p.kind = PointKind::None;
    p.PColorNo = Colour(r);
    p.RcolorNo = Colour(r);
    p.DcolorNo = Colour(r);
    p.PAImage = r.byte() != 0;
    p.RAImage = r.byte() != 0;
    p.LabelPos = InRangeOr(r.int32(), 0, 9, 0);
    p.PWidth = r.byte();
    p.Lwidth = r.byte();
    p.RWidth = r.byte();
    r.skip(1);
    p.prmLow = ReadValue(r);
    p.prmHigh = ReadValue(r);
    p.PStyle = InRangeOr(r.byte(), 0, 1, std::uint8_t(0));
    p.Lstyle = InRangeOr(r.byte(), 0, 4, std::uint8_t(1));
    p.LabelAimage = r.byte() != 0;
    r.skip(1);
    return slot >= 1 && slot <= kPntCount ? slot : 0;
}

void ReadPoints(ByteReader& r, TColorSet& c) {
    const std::int32_t count = r.int32();
    if (count < 0 || count > kMaxPointRecords) return r.fail();
    for (int i = 0; i < count && !r.failed(); ++i) {
        TPointValue point;
        const int slot = ReadPoint(r, point);
        if (slot == 0 || r.failed()) continue;
        point.id = c.pvalue[std::size_t(slot)].id;
        point.EffectiveX = c.pvalue[std::size_t(slot)].EffectiveX;
        point.EffectiveY = c.pvalue[std::size_t(slot)].EffectiveY;
        point.EffectiveR = c.pvalue[std::size_t(slot)].EffectiveR;
        c.pvalue[std::size_t(slot)] = point;
    }
}

void ReadParameters(ByteReader& r, TColorSet& c) {
    const std::int32_t count = r.int32();
    if (count < 0 || count > kMaxParameterRecords) return r.fail();
    for (int i = 0; i < count && !r.failed(); ++i) {
        const std::optional<Extended> value = r.extended();
        const int slot = r.byte();
        r.skip(1);
        if (!value || slot < 1 || slot > kLastPrm || r.failed()) continue;
        c.prm(slot) = {*value, true};
    }
}

template <class Colours> void ReadColours(ByteReader& r, Colours& colours) {
    for (std::size_t i = 1; i < colours.size(); ++i) colours[i] = Colour(r);
}

// What a frame holds before its records are read: the writer leaves out the
// points that are undefined in the frame and the parameters whose value is
// the current one, so those are what a missing record stands for.  (Taking
// them from InitialColorSet instead would make a saved frame read back with
// the origin defined and parameters at their defaults.)
void StartFrame(TColorSet& c) {
    c = TheDocument().InitialColorSet;
    for (int i = 1; i <= kPntCount; ++i) {
        TPointValue& point = c.pvalue[std::size_t(i)];
        TPointValue undefined;
        undefined.id = point.id;
        undefined.EffectiveX = point.EffectiveX;
        undefined.EffectiveY = point.EffectiveY;
        undefined.EffectiveR = point.EffectiveR;
        point = undefined;
    }
    for (int slot = 1; slot <= kLastPrm; ++slot) c.prm(slot).Value = Doc().Prm(slot).Value;
}

// One frame; false when the data ended or was damaged inside it.
bool ReadFrame(ByteReader& r, TColorSet& c) {
    StartFrame(c);
    ReadPoints(r, c);
    ReadParameters(r, c);
    ReadColours(r, c.yColor);
    ReadColours(r, c.cColor);
    ReadColours(r, c.PColor);
    ReadColours(r, c.PDcolor);
    ReadColours(r, c.SColor);
    ReadColours(r, c.sDColor);
    ReadColours(r, c.sLColor);
    return !r.failed();
}

bool HasOurHeader(ByteReader& r) {
    const std::uint8_t* header = r.take(kAfterimageHeaderSize);
    const int length = int(sizeof kAfterimageVersion - 1);
    return header && header[0] == length &&
           std::memcmp(header + 1, kAfterimageVersion, std::size_t(length)) == 0;
}

} // namespace

FileResult ReadAfterimageData(const QByteArray& bytes) {
    TBpnt& store = Bpnt();
    store.Init();
    FileResult result;
    if (bytes.isEmpty()) return result;
    ByteReader r(bytes);
    const bool ours = HasOurHeader(r);
    if (!ours && !r.failed()) return result;
    TColorSet frame;
    while (!r.failed() && !r.atEnd())
        if (ReadFrame(r, frame)) store.AddItemsub(frame);
    if (r.failed()) result.add(MessageKind::Error, filemsg::AfterimageUnsupported);
    return result;
}

FileResult LoadAfterimageFile(const QString& projectPath) {
    Bpnt().Init();
    QFile file(projectPath + kAfterimageExtension);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > kMaxAfterimageFileBytes) {
        FileResult result;
        result.add(MessageKind::Warning, filemsg::AfterimageTooLarge);
        return result;
    }
    return ReadAfterimageData(file.read(kMaxAfterimageFileBytes));
}

} // namespace veltar
