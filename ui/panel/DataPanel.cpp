/*
 * Builds and runs the data panel window. A scroll area holds group boxes stacked in the order
 * groupOrder_; each shows object rows, the parameter rows or the docked stickers, and the script
 * area sits right after the parameter group. The row layout (group positions, folding, row
 * visibility and order) is copied into layout_ from the document's panels by readLayout. It is
 * written back by writeLayout when the document is written, and edits in between change only
 * layout_ and the widgets. Controller signals rebuild or refresh rows; row signals go to the
 * controller, the editor opener or the layout.
 */
#include "ui/panel/DataPanel.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/afterimages/Afterimages.h"
#include "plot/pipeline/ChangeTracking.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/ControlDrag.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/DockedStickers.h"
#include "ui/panel/EditorOpener.h"
#include "ui/panel/GroupBox.h"
#include "ui/panel/ObjectRow.h"
#include "ui/panel/ParameterArrangement.h"
#include "ui/panel/ParameterRow.h"
#include "ui/panel/RenameIdentifier.h"

#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace veltar {

namespace {

constexpr int kInitialPanelWidth = 420;

// A parameter row carried to the graph window, showing its picture.
void DragParameterRow(ParameterRow& row) {
    auto* drag = new QDrag(&row);
    drag->setMimeData(DraggedControlData(DraggedControl::ParameterRow, row.slot()));
    drag->setPixmap(row.grab());
    drag->exec(Qt::CopyAction);
}

} // namespace

DataPanel::DataPanel(DocumentController& controller, EditorOpener& editors, QWidget* parent)
    : QMainWindow(parent), controller_(controller), editors_(editors), scroll_(new QScrollArea(this)),
      groupArea_(new QWidget), groupLayout_(new QVBoxLayout(groupArea_)),
      scriptArea_(new QWidget(groupArea_)) {
    setWindowTitle(QStringLiteral("データパネル"));
    setObjectName(QStringLiteral("DataPanel"));
    groupLayout_->setContentsMargins(2, 2, 2, 2);
    groupLayout_->setSpacing(3);
    scriptArea_->setAccessibleName(QStringLiteral("スクリプト"));
    new QHBoxLayout(scriptArea_);
    scriptArea_->hide();
    // Parameter rows are dragged through this function object, which looks the row up by slot in
    // parameterRows_; buildGroups fills that array for every slot 1..kParamCount.
    parameterDrag_ = [this](int slot) { DragParameterRow(*parameterRows_[std::size_t(slot)]); };
    buildGroups();
    scroll_->setWidget(groupArea_);
    scroll_->setWidgetResizable(true);
    setCentralWidget(scroll_);
    resize(kInitialPanelWidth, 600);
    // Filtering on the application rather than on the panel lets eventFilter see the tool-tip
    // events of every child widget; the destructor removes the filter again.
    qApp->installEventFilter(this);
    // Rows are built from layout_, so the layout must be read before the object rows are rebuilt
    // and the parameters arranged, here and in the constructor's own sequence below.
    connect(&controller_, &DocumentController::documentReplaced, this, [this] {
        readLayout();
        rebuildObjectRows();
        arrangeParameters();
    });
    connect(&controller_, &DocumentController::documentChanged, this,
            [this](Changes what) { documentChanged(unsigned(what.toInt())); });
    connect(&controller_, &DocumentController::parametersChanged, this, &DataPanel::refreshParameters);
    connect(&controller_, &DocumentController::documentWriting, this, &DataPanel::writeLayout);
    connect(&controller_, &DocumentController::mouseModeChanged, this,
            [this](MouseMode mode) { groupArea_->setEnabled(!PanelDisabledIn(mode)); });
    // The controller calls this to take over values typed but not yet applied; the destructor
    // clears it so that no call reaches a destroyed panel.
    controller_.participants().readParameters = [this] { applyPendingValues(); };
    readLayout();
    rebuildObjectRows();
    arrangeParameters();
    // The magnification the program closed with (the stored window state).
    const int storedPercent = int(std::lround((1 + Screen().PresentationMode) * 100));
    if (storedPercent != presentationPercent_) setPresentation(storedPercent);
}

DataPanel::~DataPanel() {
    qApp->removeEventFilter(this);
    controller_.participants().readParameters = nullptr;
}

// Creates one box per group, at 1..kPanelGroups in groups_, and a hidden parameter row for every
// slot; arrangeParameters later decides which rows show. A create button is enabled for figures
// always, and for any other group only when the editor that creates its objects is available.
void DataPanel::buildGroups() {
    for (int g = 1; g <= kPanelGroups; ++g) {
        auto* box = new GroupBox(PanelGroup(g), groupArea_);
        groups_[std::size_t(g)] = box;
        connect(box, &GroupBox::foldToggled, this,
                [this](PanelGroup group, bool folded) { setFolded(group, folded); });
        connect(box, &GroupBox::createClicked, this, &DataPanel::createInGroup);
        connect(box, &GroupBox::groupDropped, this, &DataPanel::dropGroup);
        if (QToolButton* create = box->createButton())
            create->setEnabled(PanelGroup(g) == PanelGroup::Figures ||
                               editors_.available(CreatorOf(PanelGroup(g))));
    }
    buildParameterHeader();
    dockedStickers_ = new DockedStickers(controller_, groups_[std::size_t(PanelGroup::Notes)]);
    dockedStickers_->setNoteOpener([this] {
        if (editors_.available(Editor::Note)) editors_.openNote();
    });
    groups_[std::size_t(PanelGroup::Notes)]->setRows({dockedStickers_});
    for (int slot = 1; slot <= kParamCount; ++slot) {
        auto* row = new ParameterRow(controller_, slot, groups_[std::size_t(PanelGroup::Parameters)]);
        row->hide();
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this,
                [this, row](QPoint at) { openParameterPopup(row->slot(), row->mapToGlobal(at)); });
        connect(row, &ParameterRow::focusNeighbour, this, &DataPanel::focusNeighbour);
        connect(row, &ParameterRow::dragOutStarted, this, [this](int slot) { parameterDrag_(slot); });
        connect(row, &ParameterRow::renameRequested, this, [this](int slot, QPoint at) {
            openRenamePopup({true, {}, slot}, at);
        });
        connect(row, &ParameterRow::valueDoubleClicked, this, [this](int slot) {
            if (editors_.available(Editor::Calculator)) editors_.editParameterValue(slot);
        });
        connect(row, &ParameterRow::widthDoubleClicked, this, [this](int slot) {
            if (editors_.available(Editor::Calculator)) editors_.editStepWidth(slot);
        });
        parameterRows_[std::size_t(slot)] = row;
    }
    placeGroups();
}

// The three afterimage buttons go into the parameter group's header. Each one changes the document
// through controller_.apply marked Change::Afterimages.
void DataPanel::buildParameterHeader() {
    GroupBox* parameters = groups_[std::size_t(PanelGroup::Parameters)];
    afterimagesOff_ = new QToolButton(parameters);
    afterimagesOff_->setText(QStringLiteral("残像off"));
    afterimagesOff_->setAccessibleName(QStringLiteral("残像off"));
    afterimagesOff_->setCheckable(true);
    connect(afterimagesOff_, &QToolButton::toggled, this, [this](bool off) {
        controller_.apply(Change::Afterimages, [off](ChangeTracking&) {
            TheDocument().options.CanAImg = !off;
            return true;
        });
    });
    auto* freeze = new QToolButton(parameters);
    freeze->setText(QStringLiteral("残像化"));
    freeze->setAccessibleName(QStringLiteral("残像化"));
    connect(freeze, &QToolButton::clicked, this, [this] {
        controller_.apply(Change::Afterimages, [this](ChangeTracking&) {
            ToAImage(controller_.plane());
            return true;
        });
    });
    auto* erase = new QToolButton(parameters);
    erase->setText(QStringLiteral("残像消去"));
    erase->setAccessibleName(QStringLiteral("残像消去"));
    connect(erase, &QToolButton::clicked, this, [this] {
        controller_.apply(Change::Afterimages, [this](ChangeTracking&) {
            ClrAImage(controller_.plane(), false);
            return true;
        });
    });
    for (QWidget* control : {static_cast<QWidget*>(afterimagesOff_), static_cast<QWidget*>(freeze),
                             static_cast<QWidget*>(erase)})
        parameters->addHeaderControl(control);
}

// Empties the layout without deleting the group boxes, then adds them by place in groupOrder_,
// with the script area straight after the parameter group. A closing stretch keeps the boxes at
// the top of the scroll area.
void DataPanel::placeGroups() {
    while (groupLayout_->count() > 0) groupLayout_->takeAt(0);
    for (int place = 1; place <= kPanelGroups; ++place) {
        groupLayout_->addWidget(groups_[std::size_t(groupOrder_[std::size_t(place)])]);
        if (groupOrder_[std::size_t(place)] == int(PanelGroup::Parameters))
            groupLayout_->addWidget(scriptArea_);
    }
    groupLayout_->addStretch(1);
}

void DataPanel::readLayout() {
    const PanelLayout& stored = controller_.document().panels;
    layout_ = stored;
    std::array<int, 9> order{};
    // Sorts the group numbers by their stored position, and the stable sort keeps equal positions
    // in number order. With positions 3, 1, 2 for groups 1 to 3 and 4 to 8 for the rest, the order
    // becomes 2, 3, 1, 4, ..., 8; index 0 of order stays unused.
    std::vector<int> groups{1, 2, 3, 4, 5, 6, 7, 8};
    std::stable_sort(groups.begin(), groups.end(), [&stored](int a, int b) {
        return stored.groupPosition[std::size_t(a)] < stored.groupPosition[std::size_t(b)];
    });
    for (int place = 1; place <= kPanelGroups; ++place)
        order[std::size_t(place)] = groups[std::size_t(place - 1)];
    groupOrder_ = order;
    placeGroups();
    for (int g = 1; g <= kPanelGroups; ++g)
        groups_[std::size_t(g)]->setFolded(!stored.groupExpanded[std::size_t(g)]);
    // Signals are blocked so that setting the check from the document does not fire toggled and
    // apply an afterimage change back to it.
    afterimagesOff_->blockSignals(true);
    afterimagesOff_->setChecked(!controller_.document().options.CanAImg);
    afterimagesOff_->blockSignals(false);
}

void DataPanel::writeLayout() {
    // The inverse of readLayout: a group's stored position is the place it now holds, so the order
    // 2, 3, 1 stores position 3 for group 1.
    for (int place = 1; place <= kPanelGroups; ++place)
        layout_.groupPosition[std::size_t(groupOrder_[std::size_t(place)])] = place;
    for (int g = 1; g <= kPanelGroups; ++g)
        layout_.groupExpanded[std::size_t(g)] = !groups_[std::size_t(g)]->folded();
    TheDocument().panels = layout_;
}

void DataPanel::rebuildObjectRows() {
    for (int g = 1; g <= kPanelGroups; ++g) {
        const PanelGroup group = PanelGroup(g);
        // The parameter rows and the docked stickers keep rows of their own.
        if (group == PanelGroup::Parameters || group == PanelGroup::Notes) continue;
        GroupBox* box = groups_[std::size_t(g)];
        std::vector<QWidget*> rows;
        for (const ObjectRef object : GroupObjects(group, layout_)) {
            // Existing rows are found and reused, so a row's connections are made only once, when
            // it is created; every row of the group is refreshed either way.
            ObjectRow* row = objectRow(object);
            if (!row) {
                row = new ObjectRow(object, box);
                connect(row, &ObjectRow::letterClicked, this, &DataPanel::toggleVisible);
                connect(row, &ObjectRow::formulaClicked, this, &DataPanel::openEditor);
                connect(row, &ObjectRow::popupRequested, this, &DataPanel::openPopup);
                connect(row, &ObjectRow::rowDropped, this, &DataPanel::dropRow);
                connect(row, &ObjectRow::rowStepped, this, &DataPanel::stepRow);
                connect(row, &ObjectRow::renameRequested, this, [this](ObjectRef object, QPoint at) {
                    openRenamePopup({false, object, object.slot}, at);
                });
            }
            row->refresh();
            rows.push_back(row);
        }
        box->setRows(rows);
    }
}

// A drag writes the dragged point's coordinates into its definition.
void DataPanel::refreshPointRows() {
    for (int slot = 1; slot <= kPntCount; ++slot)
        if (ObjectRow* row = objectRow({ObjectKind::Point, slot})) row->refresh();
}

// Searches the rows of every group; null when no row shows the object.
ObjectRow* DataPanel::objectRow(ObjectRef object) const {
    for (int g = 1; g <= kPanelGroups; ++g)
        for (QWidget* widget : groups_[std::size_t(g)]->rows())
            if (auto* row = qobject_cast<ObjectRow*>(widget); row && row->object() == object) return row;
    return nullptr;
}

// Null for a slot outside 1..kParamCount.
ParameterRow* DataPanel::parameterRow(int slot) const {
    return slot >= 1 && slot <= kParamCount ? parameterRows_[std::size_t(slot)] : nullptr;
}

void DataPanel::arrangeParameters() {
    shownParameters_ = ArrangeParameterRows(layout_.prm);
    std::vector<QWidget*> rows;
    for (const int slot : shownParameters_) rows.push_back(parameterRows_[std::size_t(slot)]);
    GroupBox* box = groups_[std::size_t(PanelGroup::Parameters)];
    // Parameter rows live as long as the panel: the box only shows them.
    box->releaseRows();
    box->setRows(rows);
    refreshParameters();
}

void DataPanel::refreshParameters() {
    for (const int slot : shownParameters_) parameterRows_[std::size_t(slot)]->refresh();
}

void DataPanel::documentChanged(unsigned what) {
    const Changes changes = Changes::fromInt(int(what));
    // A full rebuild refreshes every object row, point rows included, so a change of points alone
    // only refreshes the point rows. The parameters are rearranged on their own set of changes,
    // whichever branch ran.
    if (changes & (Change::Definitions | Change::Visibility | Change::Styles | Change::Figures |
                   Change::Layout | Change::Note | Change::Table))
        rebuildObjectRows();
    else if (changes & Change::Points)
        refreshPointRows();
    if (changes & (Change::Definitions | Change::Note | Change::Table | Change::Layout)) arrangeParameters();
}

// Only the shown rows hand over their pending values.
void DataPanel::applyPendingValues() {
    for (const int slot : shownParameters_) parameterRows_[std::size_t(slot)]->applyPendingValue();
}

void DataPanel::toggleVisible(ObjectRef object) {
    ToggleVisible(controller_, object);
}

// Hiding, showing and moving rows change only layout_ and the widgets; they reach the document
// when writeLayout copies layout_ on documentWriting.
void DataPanel::hideRow(ObjectRef object) {
    SetRowHidden(layout_, object, true);
    rebuildObjectRows();
}

void DataPanel::hideParameterRow(int slot) {
    layout_.prm.visible[std::size_t(slot)] = false;
    arrangeParameters();
}

void DataPanel::showAllRows() {
    layout_.usr.visible = ObjectListLayout<kUsrCount>::AllTrue();
    layout_.yfx.visible = ObjectListLayout<kYfxCount>::AllTrue();
    layout_.cfn.visible = ObjectListLayout<kCfnCount>::AllTrue();
    layout_.pnt.visible = ObjectListLayout<kPntCount>::AllTrue();
    layout_.prm.visible = ObjectListLayout<kParamCount>::AllTrue();
    rebuildObjectRows();
    arrangeParameters();
}

void DataPanel::unfoldAll() {
    for (int g = 1; g <= kPanelGroups; ++g) groups_[std::size_t(g)]->setFolded(false);
}

void DataPanel::setFolded(PanelGroup group, bool folded) {
    groups_[std::size_t(group)]->setFolded(folded);
}

// Index 0 of groupOrder_ is skipped. Moving down rotates the moved group past the target into its
// place, and moving up puts it before the target. With the order A, B, C, D, moving A onto C gives
// B, C, A, D, and moving D onto B gives A, D, B, C. A group moved onto itself changes nothing.
void DataPanel::moveGroup(PanelGroup moved, PanelGroup target) {
    auto from = std::find(groupOrder_.begin() + 1, groupOrder_.end(), int(moved));
    auto to = std::find(groupOrder_.begin() + 1, groupOrder_.end(), int(target));
    if (from == to) return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    placeGroups();
}

void DataPanel::moveRow(ObjectRef object, int shownIndex) {
    MoveRow(layout_, object, shownIndex);
    rebuildObjectRows();
}

// The index counts the rows whose vertical middle lies above the drop point. With middles at 10,
// 30 and 50, a drop at y = 35 gives 2, so the row goes before the third.
void DataPanel::dropRow(ObjectRef object, QPoint globalPosition) {
    const std::vector<QWidget*> rows = groups_[std::size_t(GroupOf(object))]->rows();
    int index = 0;
    while (index < int(rows.size())) {
        const QWidget* row = rows[std::size_t(index)];
        if (globalPosition.y() < row->mapToGlobal(QPoint(0, row->height() / 2)).y()) break;
        ++index;
    }
    moveRow(object, index);
}

// The row moves to the gap before the row it lands on when stepping up, and to the gap after it
// when stepping down, counted as in dropRow. With a, b, c, d shown, stepping b by +1 gives index 2
// and moveRow(b, 3), the gap before d. Rows at either end stay put, and focus returns to the moved
// row.
void DataPanel::stepRow(ObjectRef object, int direction) {
    const std::vector<ObjectRef> shown = GroupObjects(GroupOf(object), layout_);
    const auto at = std::find(shown.begin(), shown.end(), object);
    if (at == shown.end()) return;
    const int index = int(at - shown.begin()) + direction;
    if (index < 0 || index >= int(shown.size())) return;
    moveRow(object, direction < 0 ? index : index + 1);
    if (ObjectRow* row = objectRow(object)) row->setFocus(Qt::OtherFocusReason);
}

// The target is the visible box whose top-to-bottom span contains the drop point's y; a drop
// outside every box leaves the order unchanged.
void DataPanel::dropGroup(PanelGroup moved, QPoint globalPosition) {
    for (int g = 1; g <= kPanelGroups; ++g) {
        const GroupBox* box = groups_[std::size_t(g)];
        const QRect place(box->mapToGlobal(QPoint(0, 0)), box->size());
        if (box->isVisible() && globalPosition.y() >= place.top() && globalPosition.y() <= place.bottom()) {
            moveGroup(moved, PanelGroup(g));
            return;
        }
    }
}

// Focus moves only among the shown parameter rows, to the neighbour's value edit; at the first or
// last row nothing happens.
void DataPanel::focusNeighbour(int slot, int direction) {
    auto at = std::find(shownParameters_.begin(), shownParameters_.end(), slot);
    if (at == shownParameters_.end()) return;
    const auto index = std::ptrdiff_t(at - shownParameters_.begin()) + direction;
    if (index < 0 || index >= std::ptrdiff_t(shownParameters_.size())) return;
    parameterRows_[std::size_t(shownParameters_[std::size_t(index)])]->valueEdit()->setFocus(
        Qt::TabFocusReason);
}

void DataPanel::focusFirstParameter() {
    if (!shownParameters_.empty())
        parameterRows_[std::size_t(shownParameters_.front())]->valueEdit()->setFocus(Qt::TabFocusReason);
}

// Alt with an arrow key jumps to the first shown parameter's value, and Escape sets the mouse mode
// back to normal; both keys are consumed.
bool DataPanel::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        if (key->modifiers().testFlag(Qt::AltModifier) && arrow) {
            focusFirstParameter();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            controller_.setMouseMode(MouseMode::Normal);
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool DataPanel::eventFilter(QObject* watched, QEvent* event) {
    // With hints off no tool tip opens anywhere in the panel.
    if (event->type() == QEvent::ToolTip && !hints_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void DataPanel::setHints(bool on) {
    hints_ = on;
    emit hintsChanged(on);
}

// The percent is clamped to 100..200 and becomes PresentationMode as percent / 100 - 1, so 150
// gives 0.5 and a panel font 1.5 times the application font. Scaling from QApplication::font each
// time keeps repeated calls from compounding.
void DataPanel::setPresentation(int percent) {
    presentationPercent_ = std::clamp(percent, 100, 200);
    const double mode = presentationPercent_ / 100.0 - 1;
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * (1 + mode));
    groupArea_->setFont(font);
    controller_.apply(Change::Presentation, [mode](ChangeTracking& marks) {
        Screen().PresentationMode = mode;
        marks.PresentationChangedNow();
        marks.ScaleStyleChanged = true;
        return true;
    });
}

void DataPanel::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setWindowOpacity(translucent ? 0.75 : 1.0);
}

PanelSettings DataPanel::settings() const {
    PanelSettings s;
    s.groupOrder = groupOrder_;
    // Folding is taken from the boxes as they are now, not from layout_.
    for (int g = 1; g <= kPanelGroups; ++g) s.groupFolded[std::size_t(g)] = groups_[std::size_t(g)]->folded();
    s.panelGeometry = geometry();
    s.hints = hints_;
    s.presentationPercent = presentationPercent_;
    s.translucent = translucent_;
    return s;
}

// An invalid order is ignored and the current order kept, but the groups are placed again either
// way. The magnification is applied only when it differs, as in the constructor.
void DataPanel::applySettings(const PanelSettings& s) {
    if (ValidGroupOrder(s.groupOrder)) groupOrder_ = s.groupOrder;
    placeGroups();
    for (int g = 1; g <= kPanelGroups; ++g) groups_[std::size_t(g)]->setFolded(s.groupFolded[std::size_t(g)]);
    setHints(s.hints);
    setTranslucent(s.translucent);
    if (s.presentationPercent != presentationPercent_) setPresentation(s.presentationPercent);
}

} // namespace veltar
