#pragma once
// What a change of the document touched, as the document controller reports
// it to the windows.

#include <QFlags>

namespace veltar {

enum class Change : unsigned {
    Definitions = 1u << 0,  // formulas: graphs, relations, points, user functions, defined parameters
    Parameters = 1u << 1,   // parameter values, step widths, modes
    Points = 1u << 2,       // point positions moved by dragging
    Area = 1u << 3,         // the drawing area's ranges or size
    Visibility = 1u << 4,   // objects shown or hidden
    Styles = 1u << 5,       // colours, widths, patterns, captions
    Presentation = 1u << 6, // magnification, marks, fonts, options
    Afterimages = 1u << 7,  // the afterimage store
    Note = 1u << 8,         // memo, stickers, scripts
    Table = 1u << 9,        // the table's cells and formula
    Layout = 1u << 10,      // the panel's order, folds and hidden rows
    Figures = 1u << 11,     // the list of connected figures
};
Q_DECLARE_FLAGS(Changes, Change)
Q_DECLARE_OPERATORS_FOR_FLAGS(Changes)

inline constexpr Changes kEverything = Changes(0xFFFu);

} // namespace veltar
