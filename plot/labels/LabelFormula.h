#pragma once
// The formula groups of captions ("{" … "}") are drawn by the formula display
// through this one operation.  The typeset display installs itself here; until
// it does, a formula is written as the plain text of its tokens.

#include <QColor>
#include <QPainter>

#include <functional>
#include <string>

namespace veltar {

// Width and extents of a laid-out formula in view pixels; above is negative
// (upward from the baseline), below positive.
struct FormulaBox {
    int width = 0;
    int above = 0;
    int below = 0;
};

struct FormulaRequest {
    std::u16string DispType; // the token string; never holds the error token
    int x = 0;               // start of the formula
    int baseline = 0;
    int size = 0; // cell height of the text font
    bool bold = false;
    QColor colour;
    bool draw = false; // false: measure only
};

using FormulaLayoutFunction = std::function<FormulaBox(QPainter&, const FormulaRequest&)>;

// The layout in force (PlainFormulaLayout unless another is installed).
FormulaLayoutFunction& LabelFormulaLayout();

// The token names written one after another in the serif font, followed by a
// fifth of the size of space; the extents are the digit height above and the
// descender below the baseline.  An empty token string is a blank a quarter
// of the size wide.
FormulaBox PlainFormulaLayout(QPainter& canvas, const FormulaRequest& request);

} // namespace veltar
