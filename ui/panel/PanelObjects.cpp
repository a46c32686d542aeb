/*
 * Maps the document's object slots onto the panel's eight groups and gives each row its name,
 * colour, visibility and text, reading Doc() and TheDocument() directly. An ObjectRef names a kind
 * and a 1-based slot, and SlotCount bounds the slots per kind, with figures counted by the live
 * segment list. Row order lives in the PanelLayout lists, one per kind except figures, which
 * WithList selects; GroupObjects sorts by those places and MoveRow renumbers them. The commands
 * that change the document run their edits inside controller.commit or apply, marking in
 * ChangeTracking what has to be redrawn or recomputed.
 */
#include "ui/panel/PanelObjects.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"

#include <algorithm>

namespace veltar {

namespace {

// Names of the user-function slots 1..8, indexed by slot minus one.
constexpr std::array<const char16_t*, kUsrCount> kUsrNames = {u"f",  u"g",  u"h",  u"f1",
                                                              u"f2", u"f3", u"f4", u"f5"};

int SlotCount(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Graph:
        return kYfxCount;
    case ObjectKind::Relation:
        return kCfnCount;
    case ObjectKind::Point:
        return kPntCount;
    case ObjectKind::UserFunction:
        return kUsrCount;
    case ObjectKind::Figure:
        // Figures are counted by the segment list's current length, so the count shrinks as
        // RemoveFigure runs.
        return TheDocument().Segments.lastno;
    }
    return 0;
}

// The layout list of an object kind (figures have none).
template <typename Visit> void WithList(PanelLayout& layout, ObjectKind kind, Visit visit) {
    // Calls visit with the layout list of the kind; for figures visit is never called, so callers'
    // defaults stand: place 0 and not hidden.
    switch (kind) {
    case ObjectKind::Graph:
        visit(layout.yfx);
        break;
    case ObjectKind::Relation:
        visit(layout.cfn);
        break;
    case ObjectKind::Point:
        visit(layout.pnt);
        break;
    case ObjectKind::UserFunction:
        visit(layout.usr);
        break;
    case ObjectKind::Figure:
        break;
    }
}

// const_cast is used only to reach WithList, and the lambda reads through a const reference; a
// figure yields place 0.
int PlaceOf(const PanelLayout& layout, ObjectRef object) {
    int place = 0;
    WithList(const_cast<PanelLayout&>(layout), object.kind,
             [&](const auto& list) { place = list.order[std::size_t(object.slot)]; });
    return place;
}

// Graphs and relations map to consecutive tokens from Y1 and C1, so slot 3 of a relation is C1 +
// 2; figures get 0, which callers treat as no token.
int TokenOf(ObjectRef object) {
    switch (object.kind) {
    case ObjectKind::Graph:
        return tk::Y1 + object.slot - 1;
    case ObjectKind::Relation:
        return tk::C1 + object.slot - 1;
    case ObjectKind::Point:
        return TokenOfPointNumber(object.slot);
    case ObjectKind::UserFunction:
        return TokenOfUsrSlot(object.slot);
    case ObjectKind::Figure:
        return 0;
    }
    return 0;
}

QString Text(const TVeltarfunction& f) {
    return QString::fromStdU16String(f.TextType);
}

QString PointText(const TPointFunction& p) {
    const QString x = Text(p.px), y = Text(p.Py), r = Text(p.Pr);
    switch (p.kind) {
    case PointKind::Point:
        // A point with a pV definition shows that text instead of its coordinates.
        return p.pV.empty() ? QStringLiteral("(%1, %2)").arg(x, y) : Text(p.pV);
    case PointKind::Circle:
        return QStringLiteral("中心(%1, %2) 半径 %3").arg(x, y, r);
    case PointKind::HorizontalLine:
        return QStringLiteral("y = %1").arg(y);
    case PointKind::VerticalLine:
        return QStringLiteral("x = %1").arg(x);
    case PointKind::PolarCurve:
        return QStringLiteral("r = %1").arg(r);
    default:
        return QStringLiteral("(%1, %2)").arg(x, y);
    }
}

// vertex holds point numbers as bytes, so n is compared as a uint8_t.
bool UsesPoint(const Tsegment& figure, int n) {
    return std::find(figure.vertex.begin(), figure.vertex.end(), std::uint8_t(n)) != figure.vertex.end();
}

// Shifts slots n+1..lastno down one, clears the freed last slot, shortens the list and drops the
// figure's afterimages; with lastno 3 and n 2, slot 3 moves to 2 and slot 3 is emptied.
void RemoveFigure(int n) {
    TSegmentData& figures = TheDocument().Segments;
    for (int k = n; k < figures.lastno; ++k) figures.Data[std::size_t(k)] = figures.Data[std::size_t(k) + 1];
    figures.Data[std::size_t(figures.lastno)] = Tsegment{};
    --figures.lastno;
    Bpnt().ClearSeg(n);
}

// The reset keeps the point's letter as its caption, then removes its afterimages and every figure
// that has it as a vertex.
void ResetPoint(int n) {
    Doc().Pnt[n] = TPointFunction{};
    Doc().Pnt[n].Caption = std::u16string(1, PointLetter(n));
    Bpnt().DeletePnt(n);
    // Walks from the end so that RemoveFigure's shift never moves an unchecked figure into an
    // index already passed.
    for (int k = TheDocument().Segments.lastno; k >= 1; --k)
        if (UsesPoint(TheDocument().Segments.Data[std::size_t(k)], n)) RemoveFigure(k);
}

void ResetDefinition(ObjectRef object) {
    DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        d.Yfx[object.slot] = TEquationFunction{};
        break;
    case ObjectKind::Relation:
        d.Cfn[object.slot] = TEquationFunction{};
        break;
    case ObjectKind::Point:
        ResetPoint(object.slot);
        break;
    case ObjectKind::UserFunction:
        d.Usr[object.slot] = TVeltarfunction{};
        break;
    case ObjectKind::Figure:
        RemoveFigure(object.slot);
        break;
    }
}

// Returns the visibility flag inside the document itself, so writes through it change the
// document; it is nullptr only for a kind outside the switch.
bool* VisibleFlag(ObjectRef object) {
    DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        return &d.Yfx[object.slot].visible;
    case ObjectKind::Relation:
        return &d.Cfn[object.slot].visible;
    case ObjectKind::Point:
        return &d.Pnt[object.slot].visible;
    case ObjectKind::UserFunction:
        return &d.Usr[object.slot].visible;
    case ObjectKind::Figure:
        return &TheDocument().Segments.Data[std::size_t(object.slot)].visible;
    }
    return nullptr;
}

} // namespace

QString GroupTitle(PanelGroup group) {
    static const char16_t* const titles[] = {u"関数",       u"関係式",   u"曲線",   u"基本図形",
                                             u"パラメータ", u"関数定義", u"ノート", u"連結図形"};
    // Groups are numbered from 1, so the table is indexed by group minus one.
    return QString::fromUtf16(titles[int(group) - 1]);
}

QString CreateCaption(PanelGroup group) {
    switch (group) {
    case PanelGroup::Figures:
        return QStringLiteral("点を打つ");
    case PanelGroup::Notes:
        return QStringLiteral("編集");
    case PanelGroup::Connected:
        return QStringLiteral("点結");
    case PanelGroup::Parameters:
        return QString();
    default:
        return QStringLiteral("作成");
    }
}

QString ObjectName(ObjectRef object) {
    switch (object.kind) {
    case ObjectKind::Graph:
        return QStringLiteral("y%1").arg(object.slot);
    case ObjectKind::Relation:
        return QStringLiteral("C%1").arg(object.slot);
    case ObjectKind::Point:
        return QString(QChar(PointLetter(object.slot)));
    case ObjectKind::UserFunction:
        return QString::fromUtf16(kUsrNames[std::size_t(object.slot - 1)]);
    case ObjectKind::Figure:
        return QStringLiteral("L%1").arg(object.slot);
    }
    return QString();
}

PanelGroup GroupOf(ObjectRef object) {
    switch (object.kind) {
    case ObjectKind::Graph:
        return PanelGroup::Graphs;
    case ObjectKind::Relation:
        return PanelGroup::Relations;
    case ObjectKind::Point:
        // Points of kind PolarCurve or later in the enum are listed as curves and the rest as
        // figures, so changing a point's kind can move its row between groups.
        return Doc().Pnt[object.slot].kind >= PointKind::PolarCurve ? PanelGroup::Curves
                                                                    : PanelGroup::Figures;
    case ObjectKind::UserFunction:
        return PanelGroup::UserFunctions;
    case ObjectKind::Figure:
        return PanelGroup::Connected;
    }
    return PanelGroup::Graphs;
}

bool ObjectDefined(ObjectRef object) {
    // The range check comes first so the switch only indexes valid slots; any figure inside
    // 1..lastno counts as defined.
    if (object.slot < 1 || object.slot > SlotCount(object.kind)) return false;
    const DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        return !d.Yfx[object.slot].equation.empty();
    case ObjectKind::Relation:
        return !d.Cfn[object.slot].equation.empty();
    case ObjectKind::Point:
        return d.Pnt[object.slot].kind != PointKind::None;
    case ObjectKind::UserFunction:
        return !d.Usr[object.slot].empty();
    case ObjectKind::Figure:
        return true;
    }
    return false;
}

bool ObjectVisible(ObjectRef object) {
    const bool* flag = VisibleFlag(object);
    // A missing flag reads as not visible.
    return flag && *flag;
}

std::int32_t ObjectColour(ObjectRef object) {
    const DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        return d.Yfx[object.slot].Colorno;
    case ObjectKind::Relation:
        return d.Cfn[object.slot].Colorno;
    case ObjectKind::Point:
        return d.Pnt[object.slot].PColorNo;
    case ObjectKind::UserFunction:
        // User functions have no colour of their own and report 0, which LetterColour draws as
        // black when shown.
        return 0;
    case ObjectKind::Figure:
        return TheDocument().Segments.Data[std::size_t(object.slot)].Colorno;
    }
    return 0;
}

const TVeltarfunction* ObjectFormula(ObjectRef object) {
    const DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        return &d.Yfx[object.slot].equation;
    case ObjectKind::Relation:
        return &d.Cfn[object.slot].equation;
    case ObjectKind::Point:
        return &d.Pnt[object.slot].px;
    case ObjectKind::UserFunction:
        return &d.Usr[object.slot];
    case ObjectKind::Figure:
        return nullptr;
    }
    return nullptr;
}

QString ObjectFormulaText(ObjectRef object) {
    const DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        return QStringLiteral("y = ") + Text(d.Yfx[object.slot].equation);
    case ObjectKind::Relation:
        return Text(d.Cfn[object.slot].equation);
    case ObjectKind::Point:
        return PointText(d.Pnt[object.slot]);
    case ObjectKind::UserFunction:
        return Text(d.Usr[object.slot]);
    case ObjectKind::Figure: {
        QString vertices;
        for (const std::uint8_t code : TheDocument().Segments.Data[std::size_t(object.slot)].vertex) {
            // The vertex list ends at the first 0; codes 1, 2, 3, 0 give the letters of points 1,
            // 2 and 3 in order.
            if (code == 0) break;
            vertices += QChar(PointLetter(code));
        }
        return vertices;
    }
    }
    return QString();
}

std::vector<ObjectRef> GroupObjects(PanelGroup group, const PanelLayout& layout, bool withHidden) {
    static const std::array<ObjectKind, 5> kinds = {ObjectKind::Graph, ObjectKind::Relation,
                                                    ObjectKind::Point, ObjectKind::UserFunction,
                                                    ObjectKind::Figure};
    std::vector<ObjectRef> rows;
    // Kinds are visited in this fixed order and slots upward, so ties in the stable sort keep kind
    // order, then slot order.
    for (const ObjectKind kind : kinds)
        for (int slot = 1; slot <= SlotCount(kind); ++slot) {
            const ObjectRef object{kind, slot};
            if (ObjectDefined(object) && GroupOf(object) == group &&
                (withHidden || !RowHidden(layout, object)))
                rows.push_back(object);
        }
    std::stable_sort(rows.begin(), rows.end(), [&layout](ObjectRef a, ObjectRef b) {
        const int pa = PlaceOf(layout, a), pb = PlaceOf(layout, b);
        // Unplaced rows sort as 1000 plus their slot, after the placed rows and among themselves
        // by slot: places 2 and 1 with an unplaced slot 3 give the order place 1, place 2, slot 3.
        return (pa == 0 ? 1000 + a.slot : pa) < (pb == 0 ? 1000 + b.slot : pb);
    });
    return rows;
}

void MoveRow(PanelLayout& layout, ObjectRef moved, int shownIndex) {
    if (moved.kind == ObjectKind::Figure) return;
    const PanelGroup group = GroupOf(moved);
    // shown is the list the user sees and indexes into; rows adds the hidden rows, which keep
    // their relative spots around the move.
    const std::vector<ObjectRef> shown = GroupObjects(group, layout);
    std::vector<ObjectRef> rows = GroupObjects(group, layout, true);
    const auto movedAt = std::find(rows.begin(), rows.end(), moved);
    if (movedAt == rows.end()) return;
    const bool toEnd = shownIndex < 0 || shownIndex >= int(shown.size());
    const ObjectRef before = toEnd ? ObjectRef{} : shown[std::size_t(shownIndex)];
    // Dropping a row onto itself changes nothing, so no renumbering happens.
    if (!toEnd && before == moved) return;
    rows.erase(movedAt);
    // The target is found again after the erase because erasing moves later elements; inserting
    // before it puts the row just above the shown row at shownIndex.
    rows.insert(toEnd ? rows.end() : std::find(rows.begin(), rows.end(), before), moved);
    int place = 0;
    // Renumbers the whole group from 1, including rows that had no place, so after any move every
    // row of the group is placed.
    for (const ObjectRef row : rows)
        WithList(layout, row.kind, [&](auto& list) { list.order[std::size_t(row.slot)] = ++place; });
}

bool RowHidden(const PanelLayout& layout, ObjectRef object) {
    bool hidden = false;
    // A figure has no list and is never reported hidden.
    WithList(const_cast<PanelLayout&>(layout), object.kind,
             [&](const auto& list) { hidden = !list.visible[std::size_t(object.slot)]; });
    return hidden;
}

void SetRowHidden(PanelLayout& layout, ObjectRef object, bool hidden) {
    WithList(layout, object.kind, [&](auto& list) { list.visible[std::size_t(object.slot)] = !hidden; });
}

void ToggleVisible(DocumentController& controller, ObjectRef object) {
    if (!ObjectDefined(object)) return;
    // ObjectDefined above guarantees a slot in range, so VisibleFlag yields a real flag to flip
    // here.
    controller.commit(Change::Visibility, [object](ChangeTracking& marks) {
        bool* flag = VisibleFlag(object);
        *flag = !*flag;
        marks.VisibilityChangedNow();
        if (const int token = TokenOf(object)) marks.MarkChanged(token);
        // An implicit function's layer and the loci of its point are made by recomputing it.
        if (object.kind == ObjectKind::Relation) marks.ObjectsChanged = true;
        return true;
    });
}

bool CanDelete(ObjectRef object) {
    return ObjectDefined(object) && !(object.kind == ObjectKind::Point && object.slot == kOriginSlot);
}

bool DeleteObject(DocumentController& controller, ObjectRef object) {
    if (!CanDelete(object)) return false;
    return controller.commit(Change::Definitions | Change::Figures | Change::Afterimages,
                             [object](ChangeTracking& marks) {
                                 // Figures have token 0, so only objects with a token are marked
                                 // as redefined; visibility and afterimages are marked for every
                                 // kind, since a deleted point can take figures with it.
                                 const int token = TokenOf(object);
                                 ResetDefinition(object);
                                 if (token) marks.DefinitionChanged(token);
                                 marks.VisibilityChangedNow();
                                 marks.AfterimagesChanged = true;
                                 return true;
                             });
}

void ClearObjectAfterimages(DocumentController& controller, ObjectRef object) {
    // Uses apply rather than commit; user functions have no afterimages, and the callback returns
    // false for them without marking anything.
    controller.apply(Change::Afterimages, [object](ChangeTracking& marks) {
        TBpnt& store = Bpnt();
        switch (object.kind) {
        case ObjectKind::Graph:
            store.Deleteyfx(object.slot);
            break;
        case ObjectKind::Relation:
            store.Deletecfn(object.slot);
            break;
        case ObjectKind::Point:
            store.DeletePntA(object.slot);
            break;
        case ObjectKind::Figure:
            store.deleteSeg(object.slot);
            break;
        case ObjectKind::UserFunction:
            return false;
        }
        marks.AfterimagesChanged = true;
        return true;
    });
}

} // namespace veltar
