/*
 * Lets parameter rows be dragged onto the graph's paint box with Alt held and keeps them there as
 * floating rows, one per parameter slot. Rows refresh when parameters change and are all removed
 * when the document is replaced.
 */
#include "ui/graph/FloatingParameters.h"

#include "document/PanelLayout.h"
#include "ui/ControlDrag.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/ParameterRow.h"

#include <QDropEvent>

namespace veltar {

FloatingParameters::FloatingParameters(DocumentController& controller, QWidget& paintBox)
    : controller_(controller), paintBox_(paintBox) {
    paintBox_.setAcceptDrops(true);
    paintBox_.installEventFilter(this);
    connect(&controller_, &DocumentController::documentReplaced, this, &FloatingParameters::removeAll);
    connect(&controller_, &DocumentController::parametersChanged, this, [this] {
        for (const auto& [slot, row] : rows_) row->refresh();
    });
}

ParameterRow* FloatingParameters::row(int slot) const {
    const auto found = rows_.find(slot);
    return found == rows_.end() ? nullptr : found->second;
}

void FloatingParameters::dropAt(int slot, QPoint centre) {
    // A new slot inserts a null entry that is filled here; dropping the same slot again moves its
    // existing row.
    ParameterRow*& row = rows_[slot];
    if (!row) row = new ParameterRow(controller_, slot, &paintBox_);
    row->resize(row->sizeHint());
    // Centres the row on the drop point: a 200x30 row dropped at (300,100) gets its top-left
    // corner at (200,85).
    row->move(centre - QPoint(row->width() / 2, row->height() / 2));
    row->show();
    row->raise();
}

void FloatingParameters::removeAll() {
    // Rows are deleted later by the event loop, while the map is emptied at once.
    for (const auto& [slot, row] : rows_) row->deleteLater();
    rows_.clear();
}

bool FloatingParameters::eventFilter(QObject* watched, QEvent* event) {
    QDropEvent* drop = watched == &paintBox_ ? AsDragOrDrop(event) : nullptr;
    const int slot = drop ? DraggedNumber(drop->mimeData(), DraggedControl::ParameterRow) : 0;
    // Parameter rows are laid on the graph only while Alt is held.
    if (slot < 1 || slot > kParamCount || !drop->modifiers().testFlag(Qt::AltModifier)) return false;
    if (event->type() == QEvent::Drop) dropAt(slot, drop->position().toPoint());
    drop->acceptProposedAction();
    return true;
}

} // namespace veltar
