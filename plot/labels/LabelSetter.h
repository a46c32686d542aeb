#pragma once
// The working parts of the caption typesetter (internal to the label files).
// Every position is a view pixel; extents above the baseline are negative.

#include "plot/labels/FontRatios.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace veltar::label {

// The font the typesetter writes in: cell height, style and colour.  The
// family is chosen per character (the small, large or symbol record).
struct TypesetFont {
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour;
};

// What the reset codes return to.
struct LabelDefaults {
    int height = 0;
    QColor colour;
};

struct LineResult {
    int posx = 0;
    int top = 0;    // extent above the line's base line; 0 when nothing was set
    int bottom = 0; // extent below it; 0 when nothing was set
    bool empty = true;
    TypesetFont font; // the font at the end of the line
};

// One line, or the inside of a script or fraction, from `posx` with its text
// on the baseline `linepos`; `baseLine` is the base line of the whole caption
// (the extents are measured from it, larger and smaller type act only on it,
// and the reset code returns to it).  The comment from "//" on is dropped and
// the markup converted.  baseHeight is the height of base-line text.
LineResult DrawLabelLinesub(QPainter& canvas, const QString& str, int identity, int posx, int baseLine,
                            int linepos, const TypesetFont& font, const LabelDefaults& defaults,
                            int& baseHeight, bool draw);

enum class FontChoice { Normal, Japanese };

class LineSetter {
public:
    LineSetter(QPainter& canvas, int identity, const TypesetFont& font, const LabelDefaults& defaults,
               int posx, int baseLine, int linepos, int& baseHeight, bool draw);
    void run(const QString& text);
    LineResult result() const;

private:
    qsizetype character(const QString& text, qsizetype at);
    void setPending();
    qsizetype control(const QString& text, qsizetype at);
    qsizetype formulaGroup(const QString& text, qsizetype at);
    void setCharacter(const QString& t);
    void reset();
    qsizetype colour(const QString& text, qsizetype at);
    void resize(double factor);
    void endMark(bool arrow);
    void script(const QString& inside, bool superscript);
    void fraction(const QString& inside);

    const TFontRatio& ratio() const;
    QFont fontOf(const TFontRatio& r, int height) const;
    void writeText(const QFont& font, int x, int top, const QString& text);
    void drawRule(int x1, int y1, int x2, int y2, int width);
    // The inside of a script or fraction set on `linepos`; its extents are
    // returned relative to that baseline.
    LineResult nested(const QString& text, int posx, int linepos, bool draw);
    void widen(int top, int bottom);

    QPainter& canvas_;
    int identity_;
    TypesetFont font_;
    LabelDefaults defaults_;
    int defaultBaseLine_;
    int& baseHeight_;
    bool draw_;
    int posx_;
    int startLinepos_;
    int linepos_;
    int lineTop_;
    int lineBottom_;
    FontChoice choice_ = FontChoice::Normal;
    bool symbolOn_ = false;
    int markStart_ = 0;
    QString pending_; // characters of one font choice not set yet
};

// Index of the character that closes the structure opened just before `from`
// (depth 1 there): any of `opens` deepens, `close` ends; text.size() when
// nothing closes it.
qsizetype MatchingClose(const QString& text, qsizetype from, const QString& opens, QChar close);

} // namespace veltar::label
