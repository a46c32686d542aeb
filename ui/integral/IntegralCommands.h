#pragma once
// What the definite-integral window changes, without widgets: each goes
// through the document controller and is followed by one drawing, in which
// the pipeline shades the chosen graph and the window refreshes its values.

#include "engine/values/Extended.h"

#include <QString>

namespace veltar {

class DocumentController;
struct TVeltarfunction;

// "表示": the graph whose region is shaded (DFuncno; 0 none, 1..20).
void ChooseShownGraph(DocumentController& controller, int graph);
// "差": the graph subtracted from every graph (SFuncno; 0 none, 1..20).
void ChooseSubtractedGraph(DocumentController& controller, int graph);
// "定積分" (false) or "面積" (true): AreaQ.
void ChooseAreaMode(DocumentController& controller, bool area);

enum class SliceInput { Accepted, Refused, Ignored };
// The slice count typed: a whole number 1..200 becomes SliceNo and every
// use of "Intgr" is computed again (Accepted); an empty text is Ignored;
// anything else is Refused and changes nothing (the window shows
// "区画数は200以下の自然数です" and the old count).
SliceInput SetSliceCount(DocumentController& controller, const QString& text);

// A bound's text (upper: Efunc, else Sfunc) compiled quietly and committed
// as a recorded edit; a text that does not compile is kept as text and its
// value is undefined.
void SetBoundText(DocumentController& controller, bool upper, const QString& text);

// An interval end dropped on the graph at world x: the bound's text becomes
// the number (unrecorded while the mouse drags; the graph window records
// the drag as one gesture).
void SetIntervalEnd(DocumentController& controller, bool upper, Extended x);

// A bound may be dragged on the graph: its text is one number constant
// (blanks, parentheses and commas aside) and its `visible` flag is set.
bool BoundDraggable(const TVeltarfunction& bound);

// The bound menus' preset texts.
QStringList LowerBoundPresets();
QStringList UpperBoundPresets();

} // namespace veltar
