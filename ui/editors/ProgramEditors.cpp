/*
 * Turns the data panel's requests into the program's editor windows. editObject chooses the editor
 * by the object's kind and slot; createInGroup first finds where a new object goes: the first slot
 * with an empty formula for graphs, relations and user functions, the next point slot for curves,
 * and item 0 for a new connected figure. Calculator requests are wrapped into a CalculatorOwner of
 * the right kind. Every editor is opened on the same controller.
 */
#include "ui/editors/ProgramEditors.h"

#include "engine/evaluation/DocumentSlots.h"
#include "plot/interaction/PlotPoint.h"
#include "ui/ShowMsg.h"
#include "ui/calculator/CalcForm.h"
#include "ui/dialogs/CfxProperty.h"
#include "ui/dialogs/PntProperty.h"
#include "ui/dialogs/SegProperty.h"
#include "ui/note/NoteWindow.h"
#include "ui/panel/PanelObjects.h"

namespace veltar {

namespace {

// The first slot 1..count whose formula is empty, or 0 when every slot is taken.
template <typename IsEmpty> int FirstEmptySlot(int count, IsEmpty isEmpty) {
    // Slots are searched from 1 upward: with a count of 3 and slots 1 and 2 filled the result is
    // 3; with all three filled it is 0.
    for (int slot = 1; slot <= count; ++slot)
        if (isEmpty(slot)) return slot;
    return 0;
}

void OpenCalculator(DocumentController& controller, OwnerKind kind, int slot) {
    CalculatorOwner owner;
    owner.kind = kind;
    owner.slot = slot;
    OpenCalculatorFor(controller, owner);
}

} // namespace

// Any editor other than these five reports as unavailable.
bool ProgramEditors::available(Editor editor) const {
    return editor == Editor::Function || editor == Editor::Calculator || editor == Editor::Note ||
           editor == Editor::Point || editor == Editor::Figure;
}

void ProgramEditors::editObject(ObjectRef object) {
    switch (object.kind) {
    case ObjectKind::Graph:
        OpenFunctionDialog(controller_, FunctionKind::Graph, object.slot);
        return;
    case ObjectKind::Relation:
        OpenFunctionDialog(controller_, FunctionKind::Implicit, object.slot);
        return;
    case ObjectKind::UserFunction:
        OpenCalculator(controller_, OwnerKind::UserFunction, object.slot);
        return;
    case ObjectKind::Point:
        // A point listed in the Curves group opens with the Curves origin; every other point opens
        // with the Points origin.
        OpenPointDialog(controller_, object.slot,
                        GroupOf(object) == PanelGroup::Curves ? PointOrigin::Curves : PointOrigin::Points);
        return;
    case ObjectKind::Figure:
        OpenFigureDialog(controller_, object.slot);
        return;
    }
}

void ProgramEditors::createInGroup(PanelGroup group) {
    const DocumentSlots& d = Doc();
    switch (group) {
    case PanelGroup::Graphs:
        // When every slot holds a formula the slot is 0 and nothing opens, with no message.
        if (const int slot =
                FirstEmptySlot(kYfxCount, [&](int k) { return d.Yfx[k].equation.TextType.empty(); }))
            OpenFunctionDialog(controller_, FunctionKind::Graph, slot);
        return;
    case PanelGroup::Relations:
        if (const int slot =
                FirstEmptySlot(kCfnCount, [&](int k) { return d.Cfn[k].equation.TextType.empty(); }))
            OpenFunctionDialog(controller_, FunctionKind::Implicit, slot);
        return;
    case PanelGroup::UserFunctions:
        if (const int slot = FirstEmptySlot(kUsrCount, [&](int k) { return d.Usr[k].TextType.empty(); }))
            OpenCalculator(controller_, OwnerKind::UserFunction, slot);
        return;
    case PanelGroup::Curves:
        // A zero from nextpoint means there is no point slot left, and the warning is shown
        // instead of a dialog.
        if (const int slot = nextpoint(1))
            OpenPointDialog(controller_, slot, PointOrigin::Curves);
        else
            ShowMsg(QStringLiteral("これ以上，図形を追加することはできません"), MsgKind::Warning,
                    MsgButtons::Ok);
        return;
    case PanelGroup::Connected:
        // Item 0 asks for a new figure; OpenFigureDialog itself reports a full figure list.
        OpenFigureDialog(controller_, 0);
        return;
    case PanelGroup::Notes:
        openNote();
        return;
    // Groups without a creator are ignored.
    default:
        return;
    }
}

void ProgramEditors::editParameterValue(int slot) {
    OpenCalculator(controller_, OwnerKind::Parameter, slot);
}

void ProgramEditors::editStepWidth(int slot) {
    OpenCalculator(controller_, OwnerKind::StepWidth, slot);
}

void ProgramEditors::openNote() {
    OpenNoteWindow(controller_);
}

} // namespace veltar
