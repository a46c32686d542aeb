// "Default/Graph", "Default/Segment" and "Default/Figure": the styles new
// objects take.

#include "document/Document.h"
#include "document/settings/OptionParts.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"

namespace veltar {

namespace {

using namespace settingskeys;

// Colour numbers are read with the bounds 0 and 0xFFFFFF, 24 bits.
constexpr std::int32_t kMaxColour = 0xFFFFFF;
constexpr int kMaxWidthNo = 8;
constexpr int kMaxLineStyle = 4;

// The graph and segment defaults share the same three key suffixes under their own groups. Each
// read is bounded, and the current values act as the defaults.
void LoadLineStyle(const QSettings& settings, const QString& group, TLineStyleSet& style) {
    ReadIntInto(settings, group + "ColorNo1", style.Colorno, 0, kMaxColour);
    ReadIntInto(settings, group + "Width", style.Lwidth, 0, kMaxWidthNo);
    ReadIntInto(settings, group + "LineStyle", style.Lstyle, 0, kMaxLineStyle);
}

void SaveLineStyle(QSettings& settings, const QString& group, const TLineStyleSet& style) {
    WriteInt(settings, group + "ColorNo1", style.Colorno);
    WriteInt(settings, group + "Width", style.Lwidth);
    WriteInt(settings, group + "LineStyle", style.Lstyle);
}

} // namespace

// Graph and segment styles go through LoadLineStyle. The figure style adds a second colour and
// width (RColorNo1, RWidth) and an equation dimension of 1 or 2. Its colour, width and line-style
// keys use the same names and bounds as the line styles.
void LoadDefaultStyles(const QSettings& settings, Document& document) {
    LoadLineStyle(settings, kDefaultGraph, document.DefaultGraphStyle);
    LoadLineStyle(settings, kDefaultSegment, document.DefaultSegStyle);
    TFigureStyle& figure = document.DefaultFigureStyle;
    ReadIntInto(settings, kDefaultFigure + "ColorNo1", figure.PColorNo, 0, kMaxColour);
    ReadIntInto(settings, kDefaultFigure + "Width", figure.PWidth, 0, kMaxWidthNo);
    ReadIntInto(settings, kDefaultFigure + "RColorNo1", figure.RcolorNo, 0, kMaxColour);
    ReadIntInto(settings, kDefaultFigure + "RWidth", figure.RWidth, 0, kMaxWidthNo);
    ReadIntInto(settings, kDefaultFigure + "LineStyle", figure.Lstyle, 0, kMaxLineStyle);
    ReadIntInto(settings, kDefaultFigure + "Dimension", figure.EquationDimension, 1, 2);
}

// Writes every key LoadDefaultStyles reads, under the same names, so a save followed by a load
// restores the same values.
void SaveDefaultStyles(QSettings& settings, const Document& document) {
    SaveLineStyle(settings, kDefaultGraph, document.DefaultGraphStyle);
    SaveLineStyle(settings, kDefaultSegment, document.DefaultSegStyle);
    const TFigureStyle& figure = document.DefaultFigureStyle;
    WriteInt(settings, kDefaultFigure + "ColorNo1", figure.PColorNo);
    WriteInt(settings, kDefaultFigure + "Width", figure.PWidth);
    WriteInt(settings, kDefaultFigure + "RColorNo1", figure.RcolorNo);
    WriteInt(settings, kDefaultFigure + "RWidth", figure.RWidth);
    WriteInt(settings, kDefaultFigure + "LineStyle", figure.Lstyle);
    WriteInt(settings, kDefaultFigure + "Dimension", figure.EquationDimension);
}

} // namespace veltar
