/*
 * Fills the region of one implicit function from its bit plane, then condenses the plane.
 * MembershipTable precomputes, for every reachable word, whether it lies in some group's region
 * (all DrawBit bits set) and whether some group's curvebit bits are all set. Painting works on the
 * raw words, either as pixels on screen or as hatch vectors for printing. Only after that does
 * RewriteWords turn each word into 16 and 1 flags. RebuildGrid then packs the 16 flags into the
 * coarse Tcfnimage.
 */
#include "plot/implicit/CfnRegion.h"

#include "document/Document.h"
#include "engine/values/Numeric.h"
#include "plot/implicit/CfnPlotPixels.h"
#include "plot/implicit/ConnectLines.h"
#include "plot/implicit/Hatch.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <algorithm>
#include <vector>

namespace veltar {
namespace {

constexpr std::uint8_t kInRegion = 1, kInStrict = 2;

// Region membership of every possible word: 1 in the region, 2 where a group's inequalities hold.
std::vector<std::uint8_t> MembershipTable(const RegionGroups& groups) {
    std::uint16_t used = 0;
    for (std::uint16_t m : groups.DrawBit) used |= m;
    int bits = 0;
    while (bits < 16 && (used >> bits)) ++bits;
    std::vector<std::uint8_t> table(std::size_t(1) << bits, 0);
    for (std::size_t w = 0; w < table.size(); ++w) {
        for (std::size_t g = 0; g < groups.DrawBit.size(); ++g) {
            if ((w & groups.DrawBit[g]) == groups.DrawBit[g]) table[w] |= kInRegion;
            if ((w & groups.curvebit[g]) == groups.curvebit[g]) table[w] |= kInStrict;
        }
    }
    return table;
}

std::uint8_t Membership(const std::vector<std::uint8_t>& table, std::uint16_t word) {
    // Words with bits above the table's range belong to no region.
    return word < table.size() ? table[word] : 0;
}

void RebuildGrid(Tcfnimage& grid, const TPlotPixels& p) {
    grid.clear();
    // The row limit 4 * 451 keeps block row 451 out, where words 451 (valid) and 903 (any) sit in
    // columns 0 and 1.
    const int columns = std::min(p.width, 4 * (kCfnImageWords / kCfnBlockRows));
    const int rows = std::min(p.height, 4 * (kCfnBlockRows - 1));
    // Reads bit 16 from the rewritten words. Example: pixel (5, 6) goes to word 1 * 452 + 1 = 453,
    // bit 4 * 1 + 2 = 6.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (p.at(c, r) & 16)
                grid.words[std::size_t(c / 4) * kCfnBlockRows + r / 4] |= 1u << (4 * (c % 4) + r % 4);
    std::uint16_t any = 0;
    for (std::uint16_t w : grid.words) any |= w;
    grid.words[kCfnAnyWord] = any;
    grid.words[kCfnValidWord] = 1;
}

void RewriteWords(TPlotPixels& p, const std::vector<std::uint8_t>& table) {
    for (std::uint16_t& w : p.words) {
        const std::uint8_t m = Membership(table, w);
        // In the region gives 16; where a group's curve bits all hold gives 1.
        w = std::uint16_t((m & kInRegion ? 16 : 0) + (m & kInStrict ? 1 : 0));
    }
}

void FillOnScreen(const CfnCanvas& canvas, bool toAfterimage, TPlotPixels& p,
                  const std::vector<std::uint8_t>& table, int ptnNo, bool bold) {
    const QRgb graphColour = canvas.graph->pen().color().rgb();
    QImage afterimage;
    QRgb afterimageColour = 0;
    if (toAfterimage) {
        // The afterimage fill is collected on white, then ANDed onto the afterimage canvas, so it
        // darkens without erasing what is there.
        afterimage = QImage(p.width, p.height, QImage::Format_RGB32);
        afterimage.fill(Qt::white);
        afterimageColour = canvas.afterimage->pen().color().rgb();
    }
    const bool drawGraph = !canvas.AimageOnly && canvas.graphImage;
    for (int r = 0; r < p.height; ++r) {
        // Whether a pattern draws depends only on the column modulo 16.
        bool hatch[16];
        // Bold applies only to patterns below 5.
        for (int k = 0; k < 16; ++k) hatch[k] = HatchDrawn(ptnNo, bold && ptnNo < 5, k, r);
        const std::uint16_t* words = p.row(r);
        // Rows below the layer image are skipped, and columns are clamped to its width.
        QRgb* graphLine = drawGraph && r < canvas.graphImage->height()
                              ? reinterpret_cast<QRgb*>(canvas.graphImage->scanLine(r))
                              : nullptr;
        QRgb* afterLine = toAfterimage ? reinterpret_cast<QRgb*>(afterimage.scanLine(r)) : nullptr;
        const int width = std::min(p.width, drawGraph ? canvas.graphImage->width() : p.width);
        for (int c = 0; c < width; ++c) {
            if (!hatch[c & 15] || !(Membership(table, words[c]) & kInRegion)) continue;
            if (graphLine) graphLine[c] = graphColour;
            if (afterLine) afterLine[c] = afterimageColour;
        }
    }
    if (toAfterimage) {
        canvas.afterimage->save();
        // The AND composition is restored afterwards with the painter's other state.
        canvas.afterimage->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        canvas.afterimage->drawImage(0, 0, afterimage);
        canvas.afterimage->restore();
    }
}

// Hatch lines as vectors: each run of hatch pixels along a pattern line
// inside the region becomes one segment (patterns 9 and 10: small circles).
void FillAsVectors(const CfnCanvas& canvas, bool toAfterimage, const TPlotPixels& p,
                   const std::vector<std::uint8_t>& table, int ptnNo) {
    const int factor = Plot().ResolutionFactor, unit = RoundHalfUp(factor);
    // Pen width by pattern: with factor 4 the unit is 4, giving 2 for patterns 1..4 and 1 for
    // 5..8; patterns from 9 up draw circles.
    const int width = ptnNo <= 4 ? unit / 2 : (ptnNo <= 8 ? unit / 4 : 0);
    const HatchStep step = HatchLineStep(ptnNo);
    auto hatched = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < p.width && r < p.height && HatchDrawn(ptnNo, false, c, r) &&
               (Membership(table, p.at(c, r)) & kInRegion);
    };
    for (QPainter* painter : {canvas.graph, canvas.afterimage}) {
        if (!painter) continue;
        QPen pen = painter->pen();
        pen.setWidth(width);
        painter->setPen(pen);
    }
    TconnectLines lines;
    lines.init(canvas.graph, canvas.afterimage, toAfterimage, canvas.AimageOnly, true);
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < p.width; ++c) {
            // Starts only at the first hatched pixel of a run along the pattern step, so each run
            // becomes one segment.
            if (!hatched(c, r) || hatched(c - step.dx, r - step.dy)) continue;
            if (ptnNo >= 9) {
                // Circles are drawn on the graph canvas only, and not when only the afterimage is
                // drawn.
                if (!canvas.AimageOnly)
                    GeoEllipse(*canvas.graph, c * factor - unit / 4, r * factor - unit / 4, false,
                               c * factor + unit / 4, r * factor + unit / 4);
                continue;
            }
            int ec = c, er = r;
            while (hatched(ec + step.dx, er + step.dy)) ec += step.dx, er += step.dy;
            lines.Add(QPoint(c * factor, r * factor), QPoint(ec * factor, er * factor));
        }
        lines.SortOut((r - 1) * factor);
    }
    // Sends the segments still held after the last row.
    lines.AllOut();
}

} // namespace

void DrawCfnGraphsubplot(ScaleT&, const CfnCanvas& canvas, Tcfnimage* subcfnimage, bool AImageOn,
                         TPlotPixels& Plotpixels, const RegionGroups& groups, int ptnNo, bool bold) {
    const std::vector<std::uint8_t> table = MembershipTable(groups);
    // Areas reach the afterimage only with AImageOn, the AimgOfArea option, an afterimage canvas,
    // and not in afterimage-only drawing.
    const bool toAfterimage =
        AImageOn && TheDocument().options.AimgOfArea && canvas.afterimage && !canvas.AimageOnly;
    if (canvas.printoutQ)
        FillAsVectors(canvas, toAfterimage, Plotpixels, table, ptnNo);
    else
        FillOnScreen(canvas, toAfterimage, Plotpixels, table, ptnNo, bold);
    // Must follow the fill, which reads the original relation bits.
    RewriteWords(Plotpixels, table);
    // The grid is built only on screen, from the rewritten words.
    if (subcfnimage && !canvas.printoutQ) RebuildGrid(*subcfnimage, Plotpixels);
}

} // namespace veltar
