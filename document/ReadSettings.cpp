// ReadDocument: parameters, options, both axes and the coordinate plane.

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/ReadLimits.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"

namespace veltar {

namespace {

// The scan width put in place when the stored one is not 1, 2, 4 or 8.
constexpr std::int32_t kDefaultScanWidth = 4;
// The theta count kept when the stored one fails IsThetaNum.
constexpr std::int32_t kReadThetaNum = 12;

// Reads the value line with read(), then one line of flags. The visibility and order fields are
// read for every slot, so the next parameter starts at its own line even when the slot cannot be
// stored. Calced is set whatever the file holds.
void ReadParameter(TstringData& s, Tparam& p, ObjectListLayout<kParamCount>& layout, int slot) {
    s.read(p.Value);
    s.readln();
    p.variable = s.readdata(true);
    p.Dsum = s.readdata(true);
    p.Delta = s.readdata(Extended(0.1L));
    const bool visible = s.readdata(true);
    const std::int32_t order = s.readdata(std::int32_t(0));
    p.Defmode = s.readdata(false);
    p.Defprm.TextType = s.readdata(u"");
    p.Calced = true;
    s.readln();
    // Slots past kParamCount get a scratch Tparam from the caller; this guard keeps their
    // visibility and order out of the layout arrays as well.
    if (slot <= kParamCount) {
        layout.visible[std::size_t(slot)] = visible;
        layout.order[std::size_t(slot)] = order;
    }
}

bool IsScanWidth(int width) {
    return width == 1 || width == 2 || width == 4 || width == 8;
}

// Runs only after the whole option section has been read. A bad scan width or arc size is replaced
// silently, and the arc size falls back to a default-constructed DocumentOptions' value rather
// than to the nearest bound. Only the afterimage count warns, and it is clamped to the nearest
// bound: for example, 0 becomes 1 and the warning reports 1.
void CheckOptionRanges(ReadContext& c, DocumentOptions& o) {
    if (!IsScanWidth(o.ScanWidth)) o.ScanWidth = kDefaultScanWidth;
    o.ArcSize = InRangeOr(o.ArcSize, kMinArcSize, kMaxArcSize, DocumentOptions{}.ArcSize);
    if (o.NumberOfAimg < 1 || o.NumberOfAimg > kMaxAfterimages) {
        o.NumberOfAimg = std::clamp(o.NumberOfAimg, 1, kMaxAfterimages);
        c.result.add(MessageKind::Warning, filemsg::AfterimageCapacityLimited(o.NumberOfAimg));
    }
}

// The caption line; the x axis adds the line of its variable letter.
void ReadAxisCaption(TstringData& s, AxisState& a, char16_t identity) {
    // The view range is read before the letter, so its fields must be consumed even though the low
    // end is discarded.
    SkipLines(s, 2);
    // The view range starts at pixel 0 in every drawing; the stored value is
    // only read past.
    s.readdata(a.VLow);
    const std::int32_t viewHigh = s.readdata(a.VHigh);
    // A stored high below 1, such as 0, leaves a.VHigh as it was.
    if (viewHigh >= 1) a.VHigh = viewHigh;
    a.Letter = s.readdata(u"");
    // An empty letter falls back to the axis identity, so the y axis gets 'y'.
    if (a.Letter.empty()) a.Letter = identity;
    s.readln();
    // Only the x axis has the extra line with its variable letter; reading it for y would shift
    // every later field.
    if (identity != u'x') return;
    a.axisLetter = s.readdata(u'x');
    s.readln();
}

// The switches; the x axis holds the degree flag in fourth place, the y axis
// the "i" flag in fifth.
void ReadAxisSwitches(TstringData& s, AxisState& a, char16_t identity, bool& labelFlag) {
    // The reads follow the file's field order, so the x axis takes its flag before
    // ScaleGuideVisible and the y axis after it. Moving either read would misassign both flags.
    SkipLines(s, 1);
    a.AxesVisible = s.readdata(true);
    a.ScaleVisible = s.readdata(true);
    a.SvalueVisible = s.readdata(false);
    if (identity == u'x') labelFlag = s.readdata(false);
    a.ScaleGuideVisible = s.readdata(true);
    if (identity == u'y') labelFlag = s.readdata(false);
    a.Scalesubvisible = s.readdata(false);
    s.readln();
}

// Tick density and range.  A base that is not positive, or an empty or
// reversed range, would stall the plot layer's tick search: the base becomes
// 1, the range keeps its values.
void ReadAxisNumbers(TstringData& s, AxisState& a) {
    SkipLines(s, 1);
    // This first integer is used only as the fallback for NUmberR, which is the fourth field on
    // the line.
    const std::int32_t rounded = s.readdata(std::int32_t(5));
    const Extended base = s.readdata(Extended(1));
    a.Base = base > 0 ? base : 1;
    // An interval outside 1..5, such as 7, becomes 1.
    a.LInterval = InRangeOr(s.readdata(std::int32_t(1)), 1, 5, 1);
    a.NUmberR = s.readdata(Extended(rounded));
    s.readln();
    SkipLines(s, 1);
    const Extended high = s.readdata(Extended(5));
    const Extended low = s.readdata(Extended(-5));
    // An equal or reversed pair, such as high 3 and low 3, leaves both ends at their previous
    // values.
    if (low < high) {
        a.Low = low;
        a.High = high;
    }
    s.readln();
}

// The three parts are read in file order, and then the rest of the axis section is left.
void ReadAxis(TstringData& s, AxisState& a, char16_t identity, bool& labelFlag) {
    ReadAxisCaption(s, a, identity);
    ReadAxisSwitches(s, a, identity, labelFlag);
    ReadAxisNumbers(s, a);
    LeaveSection(s);
}

// The first values line: units, density, modes and afterimage switches.
void ReadModes(TstringData& s, DocumentOptions& o, EngineSettings& e) {
    // Each mode is narrowed to one byte as it is stored. The scan width is checked only later, in
    // CheckOptionRanges.
    e.AngleMode = std::uint8_t(s.readdata(std::int32_t(1)));
    o.ScanWidth = std::uint8_t(s.readdata(kDefaultScanWidth));
    e.LogMode = std::uint8_t(s.readdata(std::int32_t(1)));
    e.ThetaMode = std::uint8_t(s.readdata(std::int32_t(2)));
    e.AngleArea = std::uint8_t(s.readdata(std::int32_t(1)));
    o.CapStyle = std::uint8_t(s.readdata(std::int32_t(0)));
    // The three unnamed reads here and on the lines below are discarded; they only keep the
    // following fields in place.
    s.readdata(true);
    s.readdata(true);
    e.ComplexMode = s.readdata(false);
    s.readdata(true);
    o.AimgOfArea = s.readdata(false);
    o.ArcSize = s.readdata(std::int32_t(40));
    o.AimgOnMouseup = s.readdata(false);
}

} // namespace

// The count comes from the file. Slots past kParamCount are read into a scratch Tparam and
// dropped, and the loop also stops when the store runs out.
void ReadParameterSection(ReadContext& c) {
    SkipLines(c.s, 1);
    const int count = c.s.readdata(std::int32_t(0));
    c.s.readln();
    auto& layout = TheDocument().panels.prm;
    for (int slot = 1; slot <= count && c.s.Count() > 0; ++slot) {
        Tparam scratch;
        ReadParameter(c.s, slot <= kParamCount ? Doc().Prm(slot) : scratch, layout, slot);
    }
    c.s.readln();
    LeaveSection(c.s);
}

// AllowSqrtN is turned on before any value is read. The range checks run only once every field of
// the section has been read.
void ReadOptionSection(ReadContext& c) {
    DocumentOptions& o = TheDocument().options;
    Settings().AllowSqrtN = true;
    SkipLines(c.s, 1);
    ReadModes(c.s, o, Settings());
    SkipLines(c.s, 2);
    o.DrawMode = GraphDrawMode(std::uint8_t(c.s.readdata(std::int32_t(1))));
    o.ShowSync = c.s.readdata(true);
    SkipLines(c.s, 2);
    o.AfterImageColorNo = std::uint8_t(c.s.readdata(std::int32_t(2)));
    o.CanAImg = c.s.readdata(true);
    o.NumberOfAimg = c.s.readdata(std::int32_t(3001));
    SkipLines(c.s, 2);
    c.s.read(o.CircleMode);
    c.s.readln();
    CheckOptionRanges(c, o);
    LeaveSection(c.s);
}

void ReadAxisSections(ReadContext& c) {
    Document& d = TheDocument();
    ReadAxis(c.s, d.xAxis, u'x', d.options.DegreeFont);
    ReadAxis(c.s, d.yAxis, u'y', d.options.iFont);
    // Any x-axis variable letter other than 'x' sets HorizontalIsTheta, so this must follow the x
    // axis read.
    Settings().HorizontalIsTheta = d.xAxis.axisLetter != u'x';
}

void ReadPlaneSection(ReadContext& c) {
    DocumentOptions& o = TheDocument().options;
    PlaneState& p = TheDocument().plane;
    SkipLines(c.s, 2);
    p.SquareQ = c.s.readdata(true);
    o.AreaRectify = c.s.readdata(false);
    p.psmesh = std::uint8_t(c.s.readdata(std::int32_t(0)));
    p.FAxisWidth = std::uint8_t(c.s.readdata(std::int32_t(1)));
    // The file holds a short height, 0.6 of the font height, which is scaled back by 5/3: for
    // example, 12 becomes 20. The fallback is derived from the current height, so a missing field
    // leaves it about the same.
    const std::int32_t shortHeight = c.s.readdata(RoundHalfUp(o.FontHeight * Extended(0.6L)));
    o.FontHeight = RoundHalfUp(shortHeight * Extended(5) / 3);
    p.AxisOnF = c.s.readdata(false);
    c.s.read(p.Letterposition);
    // Two discarded fields that keep AxisType in its place.
    c.s.readdata(false);
    c.s.readdata(false);
    o.AxisType = std::uint8_t(c.s.readdata(std::int32_t(0)));
    p.ThetaNum = c.s.readdata(kReadThetaNum);
    o.AreaFixed = c.s.readdata(false);
    p.LetterFrac = c.s.readdata(false);
    o.MeshColorNo = c.s.readdata(std::int32_t(0));
    // A full font height read here overrides the derived one; the derived value is only its
    // fallback.
    c.s.read(o.FontHeight);
    c.s.readln();
    // The range checks come after the line has been read, so every field is consumed first.
    if (!IsThetaNum(p.ThetaNum)) p.ThetaNum = kReadThetaNum;
    o.FontHeight = InRangeOr(o.FontHeight, 1, kMaxFontHeight, DocumentOptions{}.FontHeight);
    o.MeshColorNo = InRangeOr(o.MeshColorNo, 0, 1, 0);
    LeaveSection(c.s);
}

} // namespace veltar
