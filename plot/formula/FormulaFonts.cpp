/*
 * Caches one Face for each combination of family, clamped cell height, italic and bold: it builds
 * the font and its metrics on the first request and returns a reference into the map after that.
 */
#include "plot/formula/FormulaFonts.h"

#include "plot/labels/TextMeasure.h"

#include <algorithm>

namespace veltar {

const FormulaFonts::Face& FormulaFonts::face(const QString& family, int cellHeight, bool italic, bool bold) {
    // Heights below 1 share the key of height 1, so requests at heights 0 and 1 return the same
    // entry.
    const auto key = std::make_tuple(family, std::max(cellHeight, 1), italic, bold);
    auto found = faces_.find(key);
    if (found != faces_.end()) return found->second;
    QFont font = CellFont(family, std::get<1>(key));
    font.setItalic(italic);
    font.setBold(bold);
    return faces_.emplace(key, Face{font, QFontMetricsF(font)}).first->second;
}

} // namespace veltar
