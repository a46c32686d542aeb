// The data panel's popup menus and the commands that open other editors.
#include "document/Document.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/EditorOpener.h"
#include "ui/panel/RenameIdentifier.h"

#include <QMenu>

namespace veltar {

// Returns early when CanDelete refuses the object. The confirmation is asked only while the
// document's ShowProperty option is on, and Cancel leaves the document untouched. The deletion
// itself goes through the controller.
void DataPanel::deleteObject(ObjectRef object) {
    if (!CanDelete(object)) return;
    if (controller_.document().options.ShowProperty &&
        !ShowMsg(QStringLiteral("削除しますよ"), MsgKind::Warning, MsgButtons::OkCancel))
        return;
    DeleteObject(controller_, object);
}

// Builds a new menu on the stack for each call, and exec blocks until it closes. The lambdas
// capture the object by value, so the chosen command acts on the row that was clicked.
void DataPanel::openPopup(ObjectRef object, QPoint at) {
    QMenu popup(this);
    QAction* edit = popup.addAction(QStringLiteral("編集"), this, [this, object] { openEditor(object); });
    // Enabled only when the opener reports that editor as available. The default EditorOpener
    // reports none, so the entry shows but stays disabled.
    edit->setEnabled(editors_.available(EditorOf(object)));
    QAction* remove = popup.addAction(QStringLiteral("削除"), this, [this, object] { deleteObject(object); });
    remove->setEnabled(CanDelete(object));
    // Afterimage clearing is offered for every kind except user functions, and hiding the row for
    // every kind except figures.
    if (object.kind != ObjectKind::UserFunction)
        popup.addAction(QStringLiteral("残像消去"), this,
                        [this, object] { ClearObjectAfterimages(controller_, object); });
    if (object.kind != ObjectKind::Figure)
        popup.addAction(QStringLiteral("データ非表示"), this, [this, object] { hideRow(object); });
    popup.exec(at);
}

void DataPanel::openParameterPopup(int slot, QPoint at) {
    QMenu popup(this);
    popup.addAction(QStringLiteral("データ非表示"), this, [this, slot] { hideParameterRow(slot); });
    popup.exec(at);
}

// The first entry is a disabled caption. After the separator comes one entry per slot that
// FreeSlots returns for the target and the shown parameters, and choosing one calls rename with
// that slot.
void DataPanel::openRenamePopup(const RenameTarget& target, QPoint at) {
    QMenu popup(this);
    popup.addAction(QStringLiteral("変更"))->setEnabled(false);
    popup.addSeparator();
    for (const int slot : FreeSlots(target, shownParameters_))
        popup.addAction(TargetName(target, slot), this, [this, target, slot] { rename(target, slot); });
    popup.exec(at);
}

// The document is renamed first; if that fails, the layout is left as it was and false is
// returned. The move lambda carries the row's order and visibility from the old slot to the new
// one and resets the old slot to order 0, shown. Example: renaming slot 3 to slot 7 with order[3]
// = 5 gives order[7] = 5 and order[3] = 0.
bool DataPanel::rename(const RenameTarget& target, int newSlot) {
    if (!RenameIdentifier(controller_, target, newSlot)) return false;
    const auto move = [&](auto& list) {
        list.order[std::size_t(newSlot)] = std::exchange(list.order[std::size_t(target.slot)], 0);
        list.visible[std::size_t(newSlot)] = std::exchange(list.visible[std::size_t(target.slot)], true);
    };
    if (target.parameter) {
        move(layout_.prm);
    } else {
        switch (target.object.kind) {
        case ObjectKind::Graph:
            move(layout_.yfx);
            break;
        case ObjectKind::Relation:
            move(layout_.cfn);
            break;
        case ObjectKind::Point:
            move(layout_.pnt);
            break;
        case ObjectKind::UserFunction:
            move(layout_.usr);
            break;
        // Figures have no per-slot list in the layout here, so only the rows are rebuilt.
        case ObjectKind::Figure:
            break;
        }
    }
    // Both views are redone after the layout change so the renamed row appears at its carried-over
    // place.
    rebuildObjectRows();
    arrangeParameters();
    return true;
}

void DataPanel::openEditor(ObjectRef object) {
    if (editors_.available(EditorOf(object))) editors_.editObject(object);
}

// The figures group's create control toggles the plot-points mouse mode instead of opening an
// editor; GroupBox makes that button checkable. For user functions the mouse mode is reset to
// Normal before the creator is asked for. Any creator opens only when the opener reports it
// available.
void DataPanel::createInGroup(PanelGroup group) {
    if (group == PanelGroup::Figures) {
        const bool plotting = controller_.mouseMode() == MouseMode::PlotPoints;
        controller_.setMouseMode(plotting ? MouseMode::Normal : MouseMode::PlotPoints);
        return;
    }
    if (group == PanelGroup::UserFunctions) controller_.setMouseMode(MouseMode::Normal);
    if (editors_.available(CreatorOf(group))) editors_.createInGroup(group);
}

} // namespace veltar
