/*
 * Writes a point definition into its document slot and reports what changed to the change marks.
 * CommitPoint wraps StorePoint in one controller commit, while StorePoint can also run inside a
 * caller's own commit or apply. Before the slot is overwritten, KeepsPointAfterimages compares the
 * old and new definitions to decide whether the slot's afterimages and computed value are cleared.
 * PreviewPointStyle copies only the style fields onto a point that is already defined, through an
 * unrecorded apply. MarkPoint is the shared last step, marking the point's token and the objects
 * flag.
 */
#include "ui/dialogs/PointCommit.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

namespace {

// Resets the slot's computed value and turns both of its colours in the current colour set white.
// StorePoint may call this twice for one store, once for a deletion and once for lost afterimages,
// and the second call gives the same result.
void BlankValue(int slot) {
    Doc().PntValue[std::size_t(slot)] = TPointValue{};
    TColorSet& colours = TheDocument().CurrentColorSet;
    colours.PColor[std::size_t(slot)] = kWhite;
    colours.PDcolor[std::size_t(slot)] = kWhite;
}

// Marks every point's definition and the objects flag; only the last slot, kPntCount, also reports
// a visibility change at once.
void MarkPoint(ChangeTracking& marks, int slot) {
    marks.DefinitionChanged(TokenOfPointNumber(slot));
    if (slot == kPntCount) marks.VisibilityChangedNow();
    marks.ObjectsChanged = true;
}

// The global parameter named by a synchronised curve's letter steps by the curve's step.
void SyncParameterStep(const TPointFunction& curve, ChangeTracking& marks) {
    // A letter that names no parameter gives a slot below 1. A step of 0 is not copied, so the
    // parameter keeps its own step.
    const int parameter = ParamSlotOfLetter(std::u16string_view(&curve.prmChar, 1));
    if (parameter < 1 || curve.prmD == 0) return;
    Doc().Prm(parameter).Delta = curve.prmD;
    marks.ParameterChanged(parameter);
}

} // namespace

// Compares expression texts, not their compiled forms. For kinds other than curves, and for
// draggable points, a matching kind is enough for the afterimages to stay.
bool KeepsPointAfterimages(const TPointFunction& before, const TPointFunction& after) {
    if (before.kind != after.kind) return false;
    if (IsCurveKind(after.kind))
        return before.px.TextType == after.px.TextType && before.Py.TextType == after.Py.TextType &&
               before.Pr.TextType == after.Pr.TextType &&
               before.prmLowStr.TextType == after.prmLowStr.TextType &&
               before.PrmHighStr.TextType == after.PrmHighStr.TextType && before.prmD == after.prmD &&
               before.prmChar == after.prmChar;
    // Only fixed points, circles and lines are compared by position, because a draggable one's
    // position is expected to change.
    if (after.kind >= PointKind::Point && after.kind <= PointKind::VerticalLine && !after.canDrag) {
        if (before.px.TextType != after.px.TextType || before.Py.TextType != after.Py.TextType) return false;
        if (after.kind == PointKind::Circle && before.Pr.TextType != after.Pr.TextType) return false;
    }
    return true;
}

bool CommitPoint(DocumentController& controller, int slot, const TPointFunction& definition) {
    // A slot outside 1..kPntCount returns false and records nothing.
    if (slot < 1 || slot > kPntCount) return false;
    return controller.commit(kPointChanges, [&](ChangeTracking& marks) {
        StorePoint(slot, definition, marks);
        return true;
    });
}

void StorePoint(int slot, const TPointFunction& definition, ChangeTracking& marks) {
    TPointFunction& point = Doc().Pnt[std::size_t(slot)];
    // Must be computed before `point` is overwritten on the next line, since it compares against
    // the old definition.
    const bool keep = KeepsPointAfterimages(point, definition);
    point = definition;
    // Deleting (kind None) removes the figures through the slot and sets the caption back to the
    // slot's letter.
    if (definition.kind == PointKind::None) {
        if (DocumentFigures().DeleteFiguresOf(slot)) marks.AfterimagesChanged = true;
        point.Caption = std::u16string(1, PointLetter(slot));
        BlankValue(slot);
    }
    // A changed shape drops the slot's stored afterimages, so old traces don't mix with the new
    // shape.
    if (!keep) {
        if (Bpnt().DeletePntA(slot)) marks.AfterimagesChanged = true;
        BlankValue(slot);
    }
    // Only a curve with synchronisation on pushes its step to the global parameter of its letter.
    if (IsCurveKind(definition.kind) && definition.prmsync) SyncParameterStep(definition, marks);
    MarkPoint(marks, slot);
}

void PreviewPointStyle(DocumentController& controller, int slot, const TPointFunction& from) {
    // An undefined slot has nothing to preview, so no change is applied and no marks are set.
    if (slot < 1 || slot > kPntCount || Doc().Pnt[std::size_t(slot)].kind == PointKind::None) return;
    controller.apply(Change::Styles, [&](ChangeTracking& marks) {
        TPointFunction& to = Doc().Pnt[std::size_t(slot)];
        to.PColorNo = from.PColorNo;
        to.RcolorNo = from.RcolorNo;
        to.DcolorNo = from.DcolorNo;
        to.PtnNo = from.PtnNo;
        to.FigType = from.FigType;
        to.PWidth = from.PWidth;
        to.RWidth = from.RWidth;
        to.PStyle = from.PStyle;
        to.Lstyle = from.Lstyle;
        to.Caption = from.Caption;
        to.LabelPos = from.LabelPos;
        MarkPoint(marks, slot);
        return true;
    });
}

} // namespace veltar
