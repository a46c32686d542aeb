// "Option/Area", "Option/ScaleX", "Option/ScaleY" and "Option/Scale".

#include "document/Document.h"
#include "document/ReadLimits.h"
#include "document/settings/OptionParts.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"
#include "engine/evaluation/EngineSettings.h"

namespace veltar {

namespace {

using namespace settingskeys;

// Upper bounds for the mesh, letter-position and axis-width codes read below.
constexpr int kMaxMesh = 3;
constexpr int kMaxLetterPosition = 2;
constexpr int kMaxAxisWidth = 3;

// A positive finite real; the tick search needs both numbers above zero.
void ReadPositive(const QSettings& settings, const QString& key, Extended& target) {
    // With 0 as the default, a missing, zero or negative entry leaves target unchanged.
    const double value = ReadReal(settings, key, 0);
    if (value > 0) target = value;
}

// Reads visibility flags, tick numbers and captions only. VHigh, High and Low are written by
// SaveAxis but not read here.
void LoadAxis(const QSettings& settings, const QString& group, AxisState& axis,
              std::u16string& shortCaption) {
    ReadBoolInto(settings, group + "AxesVisible", axis.AxesVisible);
    ReadBoolInto(settings, group + "ScaleVisible", axis.ScaleVisible);
    ReadBoolInto(settings, group + "ScaleSubVisible", axis.Scalesubvisible);
    ReadBoolInto(settings, group + "ValueVisible", axis.SvalueVisible);
    ReadBoolInto(settings, group + "GuideVisible", axis.ScaleGuideVisible);
    ReadPositive(settings, group + "NumberR", axis.NUmberR);
    ReadPositive(settings, group + "base", axis.Base);
    // The label interval is read with the bounds 1 and 5.
    ReadIntInto(settings, group + "LInterval", axis.LInterval, 1, 5);
    // The short caption lives in OptionExtras, not in the axis.
    shortCaption = ReadText(settings, group + "SCaption", shortCaption);
    axis.Letter = ReadText(settings, group + "Caption", axis.Letter);
}

// The x axis' variable letter; an empty text names it after the axis.
void LoadAxisLetter(const QSettings& settings, AxisState& axis) {
    // The current letter is the default, so a missing key keeps it.
    const std::u16string letter = ReadText(settings, kScaleX + "Letter", std::u16string(1, axis.axisLetter));
    // Only the first character is kept, so "theta" gives 't'. An empty text gives 'x'.
    axis.axisLetter = letter.empty() ? u'x' : letter.front();
    // This sets a flag in the engine-wide settings as well as the document, so any letter other
    // than 'x' changes how the engine treats the horizontal variable.
    Settings().HorizontalIsTheta = axis.axisLetter != u'x';
}

void LoadPlane(const QSettings& settings, Document& d, OptionExtras& extras) {
    PlaneState& p = d.plane;
    DocumentOptions& o = d.options;
    ReadBoolInto(settings, kScale + "SquareQ", p.SquareQ);
    ReadBoolInto(settings, kScale + "AxisOn", p.AxisOnF);
    ReadIntInto(settings, kScale + "PsMesh", p.psmesh, 0, kMaxMesh);
    ReadIntInto(settings, kScale + "Letterposition", p.Letterposition, 0, kMaxLetterPosition);
    ReadBoolInto(settings, kScale + "LetterFrac", p.LetterFrac);
    // Read with the wide bounds 0 and 255, then clamped on the next line. A stored 0 becomes 1,
    // and a stored 5 becomes 3.
    const int width = ReadInt(settings, kScale + "AxisWidth", p.FAxisWidth, 0, 255);
    p.FAxisWidth = std::uint8_t(std::clamp(width, 1, kMaxAxisWidth));
    ReadIntInto(settings, kScale + "AxisStyle", extras.AxisStyle, 0, 1);
    // Read without bounds and kept only when IsThetaNum accepts it; otherwise the current value
    // stays.
    const std::int32_t thetaNum = ReadInt(settings, kScale + "ThetaNum", p.ThetaNum);
    if (IsThetaNum(thetaNum)) p.ThetaNum = thetaNum;
    ReadIntInto(settings, kScale + "AxisType", o.AxisType, 0, 1);
    ReadIntInto(settings, kScale + "FontHeight", o.FontHeight, 1, kMaxFontHeight);
    ReadBoolInto(settings, kScale + "DegreeFont", o.DegreeFont);
    ReadBoolInto(settings, kScale + "iFont", o.iFont);
    ReadIntInto(settings, kScale + "MeshColorNo", o.MeshColorNo, 0, 1);
}

// Writes the range and pixel size, VHigh, High and Low, which LoadAxis leaves to other readers.
void SaveAxis(QSettings& settings, const QString& group, const AxisState& axis,
              const std::u16string& shortCaption) {
    WriteInt(settings, group + "VHigh", axis.VHigh);
    WriteReal(settings, group + "High", double(axis.High));
    WriteReal(settings, group + "Low", double(axis.Low));
    WriteBool(settings, group + "AxesVisible", axis.AxesVisible);
    WriteBool(settings, group + "ScaleVisible", axis.ScaleVisible);
    WriteBool(settings, group + "ScaleSubVisible", axis.Scalesubvisible);
    WriteBool(settings, group + "ValueVisible", axis.SvalueVisible);
    WriteBool(settings, group + "GuideVisible", axis.ScaleGuideVisible);
    WriteReal(settings, group + "NumberR", double(axis.NUmberR));
    WriteReal(settings, group + "base", double(axis.Base));
    WriteInt(settings, group + "LInterval", axis.LInterval);
    WriteText(settings, group + "SCaption", shortCaption);
    WriteText(settings, group + "Caption", axis.Letter);
}

void SavePlane(QSettings& settings, const Document& d, const OptionExtras& extras) {
    const PlaneState& p = d.plane;
    const DocumentOptions& o = d.options;
    WriteBool(settings, kScale + "SquareQ", p.SquareQ);
    WriteBool(settings, kScale + "AxisOn", p.AxisOnF);
    WriteInt(settings, kScale + "PsMesh", p.psmesh);
    WriteInt(settings, kScale + "Letterposition", p.Letterposition);
    WriteBool(settings, kScale + "LetterFrac", p.LetterFrac);
    // Masking writes the byte as its unsigned value, 0 to 255.
    WriteInt(settings, kScale + "AxisWidth", p.FAxisWidth & 0xFF);
    WriteInt(settings, kScale + "AxisStyle", extras.AxisStyle);
    WriteInt(settings, kScale + "ThetaNum", p.ThetaNum);
    WriteInt(settings, kScale + "AxisType", o.AxisType);
    WriteInt(settings, kScale + "FontHeight", o.FontHeight);
    WriteBool(settings, kScale + "DegreeFont", o.DegreeFont);
    WriteBool(settings, kScale + "iFont", o.iFont);
    WriteInt(settings, kScale + "MeshColorNo", o.MeshColorNo);
}

} // namespace

// AreaFixed and AreaRectify take fixed defaults, false and true, rather than the document's
// current values. The x axis letter is loaded right after the x axis and before the y axis and the
// plane.
void LoadAxisOptions(const QSettings& settings, Document& document, OptionExtras& extras) {
    document.options.AreaFixed = ReadBool(settings, kArea + "AreaFixed", false);
    document.options.AreaRectify = ReadBool(settings, kArea + "AreaRectify", true);
    LoadAxis(settings, kScaleX, document.xAxis, extras.xSletter);
    LoadAxisLetter(settings, document.xAxis);
    LoadAxis(settings, kScaleY, document.yAxis, extras.ySletter);
    LoadPlane(settings, document, extras);
}

void SaveAxisOptions(QSettings& settings, const Document& document, const OptionExtras& extras) {
    WriteBool(settings, kArea + "AreaFixed", document.options.AreaFixed);
    WriteBool(settings, kArea + "AreaRectify", document.options.AreaRectify);
    SaveAxis(settings, kScaleX, document.xAxis, extras.xSletter);
    // Saved as a one-character text, the form LoadAxisLetter reads back.
    WriteText(settings, kScaleX + "Letter", std::u16string(1, document.xAxis.axisLetter));
    SaveAxis(settings, kScaleY, document.yAxis, extras.ySletter);
    SavePlane(settings, document, extras);
}

} // namespace veltar
