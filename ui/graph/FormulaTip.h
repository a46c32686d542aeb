#pragma once
// The formula tips of the graph window (the tool button "式の表示"): the
// object under the cursor, looked up in the order point, a point's stored
// afterimage, circle or line, curve, y = f(x) graph, implicit function, and
// its picture: the object's
// name ("y" n "=" for a graph, "C" n ":" for an implicit function, the point's
// caption otherwise) in bold Times New Roman, italic except for graphs,
// followed by its typeset formula.  No widgets: the window shows the picture.

#include <QImage>
#include <QPoint>
#include <QString>

#include <string>

namespace veltar {

class ScaleT;

struct TipObject {
    enum class Kind { None, Point, Graph, Implicit } kind = Kind::None;
    int slot = 0;
    bool operator==(const TipObject&) const = default;
};

// The object under view position `pos` of the last drawing.
TipObject FindTipObject(ScaleT& plane, QPoint pos);

// The name written before the formula.
QString TipName(const TipObject& object);
// The token string of the object's defining formula.
std::u16string TipFormula(const TipObject& object);

// The tip's picture on a pale ground with a thin frame; empty for None.
QImage TipPicture(const TipObject& object);

// The tip's top-left corner: this many pixels right of the cursor.
inline constexpr int kTipOffset = 18;

} // namespace veltar
