/*
 * Maps one axis between world values and view pixels and picks its tick interval. The constructor
 * binds each reference member to the matching AxisState field, so the range, view height, flags,
 * NUmberR, Base and Letter read and written here are the document's own. SetRatio derives Ratio,
 * RatioV and Center, which every mapping method reads, so it must run after each change of Low,
 * High or VHigh. ScaleWidth chooses the tick width and sets widthboldcount, which SubWidth and
 * LetterInterval then use; Narrow and Wide move NUmberR until that width changes.
 */
#include "plot/axes/ScaleSubT.h"

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/values/NumberText.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

constexpr Extended kTwoPi = 2 * kPi;

// Starting from the base, the width is multiplied by up while the wanted interval exceeds it, then
// by factor[0], factor[1], … in a cycle until it no longer exceeds the interval; subdivisions[t +
// 1] gives the subticks when factor t was the last one applied, subdivisions[0] when none was.
struct Scheme {
    Extended up;            // factor while the wanted interval exceeds the value
    int count;              // number of step factors
    const Extended* factor; // applied in turn
    const int* subdivisions;
};

// From 1 the decimal steps run 0.5, 0.2, 0.1, and the factor 1 only wraps the cycle to the next
// decade. Example: base 1 and interval 0.3 give 1 → 0.5 → 0.2 with subdivisions[2] = 4 subticks.
constexpr Extended kDecimalFactors[] = {0.5L, 0.4L, 0.5L, 1};
constexpr int kDecimalSubdivisions[] = {5, 5, 4, 5, 1};
// From 360 the angle steps run 180, 90, 45, 30, 15, 5, 2; an interval of 100 stops at 90 with
// subdivisions[2] = 3.
constexpr Extended kAngleFactors[] = {0.5L, 0.5L, 0.5L, 2.0L / 3, 0.5L, 1.0L / 3, 0.4L};
constexpr int kAngleSubdivisions[] = {4, 4, 3, 3, 3, 3, 5, 4};
constexpr Scheme kDecimal{10, 4, kDecimalFactors, kDecimalSubdivisions};
constexpr Scheme kAngle{2, 7, kAngleFactors, kAngleSubdivisions};

// The most decimals of a position shown in the status bar.
constexpr int kMaxDecimals = 60;

// Steps of 0.01 that Narrow and Wide may take before giving up.
constexpr int kDensitySteps = 100000;

} // namespace

ScaleSubT::ScaleSubT(char16_t identity, AxisState& state)
    : Identity(identity), stored(state), VLow(state.VLow), VHigh(state.VHigh), AxesVisible(state.AxesVisible),
      ScaleVisible(state.ScaleVisible), Scalesubvisible(state.Scalesubvisible),
      SvalueVisible(state.SvalueVisible), ScaleGuideVisible(state.ScaleGuideVisible),
      LInterval(state.LInterval), NUmberR(state.NUmberR), Base(state.Base), Low(state.Low), High(state.High),
      Letter(state.Letter), axisLetter(state.axisLetter) {
    SetSletter();
}

bool ScaleSubT::SetArea(Extended low, Extended high) {
    // The negated comparison also refuses NaN bounds; on refusal Low and High keep their old
    // values.
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) return false;
    Low = low;
    High = high;
    return true;
}

void ScaleSubT::SetRatio() {
    const Extended oldRatio = Ratio, oldCenter = Center;
    // VHigh below 1 counts as 1 so the ratio stays positive. Example: Low −5, High 5, VHigh 400
    // give Ratio 40 and Center 200, the pixel of world 0; for y the centre is counted from the
    // bottom row.
    Ratio = std::max(VHigh, 1) / (High - Low);
    RatioV = 1 / Ratio;
    Center = std::trunc(-Low * Ratio + 0.5L);
    if (Identity == u'y') Center = VHigh - Center;
    if (Identity == u'x' && (Center != oldCenter || Ratio != oldRatio) && onMappingChanged)
        onMappingChanged();
    // A range near the smallest numbers would ask for thousands of decimals;
    // no number format shows more than kMaxDecimals.
    const Extended decimals = RatioV >= 1 ? 0 : 1 - std::trunc(std::log10(RatioV));
    sigfigure = std::isnan(decimals) ? 0 : int(std::min(decimals, Extended(kMaxDecimals)));
}

ViewMapping ScaleSubT::Mapping() const {
    const int factor = Plot().ResolutionFactor;
    return {Identity == u'y' ? -1.0L : 1.0L, Ratio, Center, factor, Extended(Plot().PixelLimit())};
}

Extended ScaleSubT::WtoVE(Extended z) {
    const ViewMapping mapping = Mapping();
    const Extended v = mapping.toView(z);
    OutOfArea = v > Extended(VHigh) * mapping.factor || v < 0;
    return v;
}

int ScaleSubT::WtoV(Extended z) {
    // VEtoVplus overwrites OutOfArea with its pixel-limit test, so after WtoV it no longer holds
    // the area test of WtoVE.
    return VEtoVplus(WtoVE(z));
}

Extended ScaleSubT::WtoVRE(Extended z) const {
    return z * Ratio * Plot().ResolutionFactor;
}

int ScaleSubT::WtoVR(Extended z) {
    return VEtoVplus(WtoVRE(z));
}

int ScaleSubT::VEtoVplus(Extended z) {
    const Extended limit = Plot().PixelLimit();
    OutOfArea = z > limit || z < -limit || std::isnan(z);
    return ViewMapping::PixelOf(z, limit);
}

Extended ScaleSubT::VtoWE(Extended z) const {
    Extended w = (z / Plot().ResolutionFactor - Center) * RatioV;
    return Identity == u'y' ? -w : w;
}

Extended ScaleSubT::VtoW(int z) const {
    const Extended w = VtoWE(z);
    const Extended whole = std::trunc(w);
    // Only a value just past an integer away from zero is snapped, within 1e-5 of the world width
    // of one pixel: at 40 pixels per unit, 2.0000001 becomes 2.
    return std::fabs(w - whole) < RatioV * 1e-5L ? whole : w;
}

bool ScaleSubT::base_360() const {
    if (Base != std::trunc(Base)) return false;
    const int b = RoundHalfUp(Base);
    return b == 45 || b == 90 || b == 180 || b == 360;
}

bool ScaleSubT::base_2Pi() const {
    return NearlyEqual(Base, kTwoPi) || NearlyEqual(Base, kPi) || NearlyEqual(Base, kPi / 2) ||
           NearlyEqual(Base, kPi / 4);
}

Extended ScaleSubT::ScaleWidth() {
    const Extended range = High - Low;
    if (NUmberR < 0.5L) {
        widthboldcount = 10;
        return range * 1000000;
    }
    const bool angle = base_360() || base_2Pi();
    Extended b = base_360() ? 360 : base_2Pi() ? kTwoPi : Base;
    if (!(b > 0)) b = 1;
    const Extended m = range / NUmberR;
    const Scheme* scheme = angle ? &kAngle : &kDecimal;
    if (angle) {
        // Beyond ten full turns per interval, or below 0.6 of a 360th of a turn, the decimal
        // scheme takes over; for degrees its decades then start from 1.
        if (m > b * 10) {
            scheme = &kDecimal;
        } else if (m < b / 360 * 0.6L) {
            scheme = &kDecimal;
            if (b == 360) b = 1;
        }
    }
    Extended w = b;
    while (m > w) w *= scheme->up;
    int t = -1;
    while (m < w) {
        t = (t + 1) % scheme->count;
        w *= scheme->factor[t];
    }
    // t stays −1 only when the interval equals the width reached by the upward loop, selecting
    // subdivisions[0].
    widthboldcount = scheme->subdivisions[t + 1];
    return w;
}

Extended ScaleSubT::SubWidth() {
    const Extended width = ScaleWidth();
    return width / widthboldcount;
}

void ScaleSubT::NumRevise(Extended& num) const {
    if (num < 1) num = 1;
    // At most one number per 50 pixels; this wins over the minimum of 1 when VHigh is below 50.
    if (VHigh < num * 50) num = Extended(VHigh) / 50;
}

bool ScaleSubT::Narrow() {
    // NUmberR rises in 0.01 steps past the current width and through the whole run of the next
    // one, then lands in the middle of that run so small drifts keep the same width. The guard
    // counts both loops together.
    if (!(VHigh > NUmberR * 50)) return false;
    const Extended w0 = ScaleWidth();
    int guard = 0;
    while (ScaleWidth() == w0 && guard++ < kDensitySteps) NUmberR += 0.01L;
    const Extended b = NUmberR, w1 = ScaleWidth();
    while (ScaleWidth() == w1 && guard++ < kDensitySteps) NUmberR += 0.01L;
    NUmberR = (b + NUmberR - 0.01L) / 2;
    return true;
}

bool ScaleSubT::Wide() {
    // The mirror of Narrow, stepping down but not below 1; NUmberR + 0.01 is the last value that
    // still gave wb.
    if (!(NUmberR > 1)) return false;
    const Extended w0 = ScaleWidth();
    int guard = 0;
    while (ScaleWidth() == w0 && NUmberR > 1 && guard++ < kDensitySteps) NUmberR -= 0.01L;
    const Extended b = NUmberR, wb = ScaleWidth();
    while (ScaleWidth() == wb && NUmberR > 1 && guard++ < kDensitySteps) NUmberR -= 0.01L;
    NUmberR = (b + NUmberR + 0.01L) / 2;
    return true;
}

Extended ScaleSubT::MeshPosition(int z) {
    const Extended width = ScaleWidth();
    return RoundHalfUp(VtoW(z) / width) * width;
}

int ScaleSubT::LetterInterval() {
    // Call after ScaleWidth, whose widthboldcount scales the result. Example: SCLetterwidth 0.9
    // and widthboldcount 5 give trunc(2.1) × 5 = 10; NaN counts as 1.
    Lposition = SCLetterwidth < 0.5L ? 2 : 1;
    // Numbers wider than the whole axis (ticks denser than pixels) are spaced
    // as if they were as wide as it: none but the first fits either way.
    const Extended widths = std::clamp(SCLetterwidth + 1.2L, Extended(0), Extended(VHigh) + 2);
    return int(std::isnan(widths) ? 1 : std::trunc(widths)) * widthboldcount;
}

void ScaleSubT::SetSletter() {
    Sletter.clear();
    for (char16_t c : Letter)
        if (c > 25 && c != u'{' && c != u'}') Sletter += c;
}

bool ScaleSubT::BaseFromText(const std::u16string& text, std::u16string* normalised,
                             std::u16string* message) {
    std::string narrow;
    // Non-ASCII code units become '?' so ParseNumber sees only ASCII; the compiler below gets the
    // original text.
    for (char16_t c : text) narrow += c < 128 ? char(c) : '?';
    std::optional<Extended> value = ParseNumber(narrow);
    if (!value) {
        TVeltarfunction f;
        f.TextType = text;
        if (CompileText(f, mode::Plain, false).ok) {
            Tvalue v = Evaluate(f);
            if (v.effective && v.dimension == 1) value = v.Value;
        }
    }
    if (!value || !(*value > 0)) {
        if (message) *message = u"数値の形式が不正です";
        return false;
    }
    Base = *value;
    std::string formatted = FormatNumber(Base);
    std::u16string written(formatted.begin(), formatted.end());
    // Changed is true exactly when the formatted Base reads the same as the input text.
    Changed = written == text;
    if (normalised) *normalised = written;
    return true;
}

void ScaleSubT::SInit() {
    InitLow = Low;
    InitHigh = High;
    Initwidth = VHigh;
    AxesVisible = ScaleVisible = ScaleGuideVisible = SvalueVisible = true;
    Scalesubvisible = false;
    NUmberR = 8;
    LInterval = 1;
    Base = 1;
    Changed = true;
    Letter = std::u16string(1, Identity);
    SetSletter();
    axisLetter = Letter.empty() ? u' ' : Letter[0];
}

} // namespace veltar
