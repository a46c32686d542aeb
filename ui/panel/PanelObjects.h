#pragma once
// The objects the data panel lists, without widgets: the eight groups, which
// object of the document sits in which group, the rows' names, colours and
// formulas, and the panel's commands on one object (show/hide, delete,
// erase its afterimages), each taken through the document controller.

#include "document/PanelLayout.h"
#include "engine/compiler/Expression.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace veltar {

class DocumentController;

// The eight groups in their order at start (1..8).
enum class PanelGroup { Graphs = 1, Relations, Curves, Figures, Parameters, UserFunctions, Notes, Connected };

// The group's title ("関数", "関係式", …).
QString GroupTitle(PanelGroup group);
// The caption of the group's create control ("作成", "点を打つ", "編集", "点結").
QString CreateCaption(PanelGroup group);

enum class ObjectKind { Graph, Relation, Point, UserFunction, Figure };

struct ObjectRef {
    ObjectKind kind = ObjectKind::Graph;
    int slot = 0; // 1-based slot of its list
    bool operator==(const ObjectRef&) const = default;
};

// "y1", "C2", "P", "f1", "L3".
QString ObjectName(ObjectRef object);
// The group the object belongs to now (points by their kind).
PanelGroup GroupOf(ObjectRef object);
// True when the slot holds a definition (a figure: it is in the list).
bool ObjectDefined(ObjectRef object);
bool ObjectVisible(ObjectRef object);
// The object's colour, 0xBBGGRR.
std::int32_t ObjectColour(ObjectRef object);
// The expression the row shows (a point: its first coordinate expression's
// whole definition; a figure: none).
const TVeltarfunction* ObjectFormula(ObjectRef object);
// The row's text in place of a typeset formula, e.g. "y1 = x^2", "P(1, 2)".
QString ObjectFormulaText(ObjectRef object);

// The defined objects of a group in the order of the panel's layout (slots
// without a place follow in slot order); rows the user hid are left out
// unless `withHidden`.
std::vector<ObjectRef> GroupObjects(PanelGroup group, const PanelLayout& layout, bool withHidden = false);

// A dragged row dropped before the shown row at `shownIndex` of its group
// (the group's count of shown rows: after the last): every row of the group,
// hidden ones too, gets its place 1, 2, … in the new order.  Figures keep
// the order of the figure list and do not move.
void MoveRow(PanelLayout& layout, ObjectRef moved, int shownIndex);

// Whether the user hid the object's row, and setting it.
bool RowHidden(const PanelLayout& layout, ObjectRef object);
void SetRowHidden(PanelLayout& layout, ObjectRef object, bool hidden);

// Toggles the object's visibility (one undo step).
void ToggleVisible(DocumentController& controller, ObjectRef object);
// True when the panel may delete the object (not the origin O).
bool CanDelete(ObjectRef object);
// Deletes the object (one undo step): a graph, relation, point or user
// function is reset to the empty definition (a point also takes the
// connected figures through it with it); a figure leaves the list.
bool DeleteObject(DocumentController& controller, ObjectRef object);
// Erases the afterimages of one object: the whole store is replayed without
// it (the store keeps frames, not objects), then drawn.
void ClearObjectAfterimages(DocumentController& controller, ObjectRef object);

} // namespace veltar
