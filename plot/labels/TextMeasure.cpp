/*
 * Converts between the program's cell heights (ascent plus descent in pixels) and Qt's em-based
 * pixel sizes, using a per-family ratio measured once from a 1000-pixel probe font and cached.
 * SetCellHeight and CellHeightOf are inverses up to rounding. The scaled measures divide the cell
 * height by the plot's ResolutionFactor, measure, and multiply back, so exported pictures keep the
 * screen's proportions.
 */
#include "plot/labels/TextMeasure.h"

#include "document/Document.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

namespace veltar {
namespace {

constexpr int kRatioProbePixels = 1000;
constexpr double kPointsPerInch = 72;
constexpr double kDotsPerInch = 96;

// Cell height per em pixel of a family; the fonts do not change while the
// program runs, so each family is measured once.
double CellPerEm(const QString& family) {
    static QHash<QString, double> ratios;
    auto known = ratios.constFind(family);
    if (known != ratios.constEnd()) return *known;
    QFont probe(family);
    probe.setPixelSize(kRatioProbePixels);
    const QFontMetricsF metrics(probe);
    // The large probe size keeps the rounding of the metrics small; the floor of 0.5 keeps a
    // family with odd metrics from more than doubling the em.
    const double ratio = std::max(0.5, (metrics.ascent() + metrics.descent()) / kRatioProbePixels);
    ratios.insert(family, ratio);
    return ratio;
}

int MeasuredCellHeight(const QFont& font) {
    const int factor = Plot().ResolutionFactor;
    const int height = CellHeightOf(font);
    // Example: cell 30 with factor 2 gives 15; a factor of 1 or less leaves the height as it is.
    return factor > 1 ? std::max(1, height / factor) : height;
}

} // namespace

void InstallFontSubstitutions() {
    QFont::insertSubstitution(kJapaneseFamily, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"));
}

QFont CellFont(const QString& family, int cellHeight) {
    QFont font(family);
    SetCellHeight(font, cellHeight);
    return font;
}

void SetCellHeight(QFont& font, int cellHeight) {
    // Example: ratio 1.15 and cell 23 give pixel size round(20.0) = 20, and CellHeightOf turns
    // that back into round(23.0) = 23.
    font.setPixelSize(std::max(1, RoundHalfUp(std::max(cellHeight, 1) / CellPerEm(font.family()))));
}

int CellHeightOf(const QFont& font) {
    if (font.pixelSize() > 0) return RoundHalfUp(font.pixelSize() * CellPerEm(font.family()));
    // Point sizes assume 96 dpi: 9 points give an em of 12 pixels and a cell of round(14.4) = 14.
    const double em = font.pointSizeF() * kDotsPerInch / kPointsPerInch;
    return RoundHalfUp(6 * em / 5);
}

int ScaledTextWidth(const QString& text, const QFont& font) {
    QFont scratch = font;
    SetCellHeight(scratch, MeasuredCellHeight(font));
    // The text is measured in the reduced font and the width scaled up, so widths grow in steps of
    // the factor.
    return QFontMetrics(scratch).horizontalAdvance(text) * Plot().ResolutionFactor;
}

int ScaledTextHeight(const QString&, const QFont& font) {
    QFont scratch = font;
    SetCellHeight(scratch, MeasuredCellHeight(font));
    return CellHeightOf(scratch) * Plot().ResolutionFactor;
}

int LabelFontPixels() {
    return RoundHalfUp(TheDocument().options.FontHeight * Screen().PresentationScale() *
                       Screen().ScreenScale);
}

} // namespace veltar
