/*
 * Builds one panel group as a frame holding a header row (fold button, stretch, optional create
 * button) above a body that holds the rows. A click on the header flips the fold and emits
 * foldToggled. The header's events also feed a VerticalDrag, and a completed drag emits
 * groupDropped with the drop's global position. setRows and releaseRows hand row widgets in and
 * out of the body layout.
 */
#include "ui/panel/GroupBox.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltar {

GroupBox::GroupBox(PanelGroup group, QWidget* parent)
    : QFrame(parent), group_(group), header_(new QToolButton(this)), body_(new QWidget(this)) {
    const QString title = GroupTitle(group);
    setAccessibleName(title);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto* headerRow = new QWidget(this);
    headerLayout_ = new QHBoxLayout(headerRow);
    headerLayout_->setContentsMargins(2, 2, 2, 2);
    header_->setText(QStringLiteral("▼ ") + title);
    header_->setAccessibleName(title);
    header_->setToolTip(QStringLiteral("展開/折畳:Click\n移動:Drag"));
    header_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header_->setAutoRaise(true);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    connect(header_, &QToolButton::clicked, this, [this] {
        setFolded(!folded_);
        emit foldToggled(group_, folded_);
    });
    header_->installEventFilter(this);
    headerLayout_->addWidget(header_);
    headerLayout_->addStretch(1);
    const QString createCaption = CreateCaption(group);
    // A create control exists only when the group has a create caption. The figures group's button
    // is checkable because the panel uses it to toggle point plotting.
    if (!createCaption.isEmpty()) {
        create_ = new QToolButton(headerRow);
        create_->setText(createCaption);
        create_->setAccessibleName(createCaption);
        if (group == PanelGroup::Connected) create_->setToolTip(QStringLiteral("点を結ぶ"));
        if (group == PanelGroup::Figures) create_->setCheckable(true);
        connect(create_, &QToolButton::clicked, this, [this] { emit createClicked(group_); });
        headerLayout_->addWidget(create_);
    }
    layout->addWidget(headerRow);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(0);
    layout->addWidget(body_);
}

// Started and moved steps return false, so the button still receives its events. Only the drop is
// consumed, which keeps clicked from firing on that release.
bool GroupBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != header_) return false;
    switch (drag_.feed(*event)) {
    case VerticalDrag::Step::Started:
        header_->setCursor(Qt::ClosedHandCursor);
        return false;
    case VerticalDrag::Step::Moved:
        return false;
    case VerticalDrag::Step::Dropped:
        // The release ends the drag, not a click: the group keeps its fold.
        header_->setDown(false);
        header_->unsetCursor();
        emit groupDropped(group_, drag_.at());
        return true;
    case VerticalDrag::Step::None:
        break;
    }
    return false;
}

// Hides the body and the create control together. It emits nothing; only a header click emits
// foldToggled, so folds the panel sets in code raise no signal.
void GroupBox::setFolded(bool folded) {
    folded_ = folded;
    body_->setVisible(!folded);
    if (create_) create_->setVisible(!folded);
    header_->setText((folded ? QStringLiteral("▶ ") : QStringLiteral("▼ ")) + GroupTitle(group_));
}

// Rows that are in the old list but not the new one are deleted with deleteLater, which defers the
// deletion to the event loop. Every old row is then taken out of the layout, and the new list is
// reparented to the body and appended in order. Example: old [a, b] and new [b, c] delete a later
// and show b then c.
void GroupBox::setRows(const std::vector<QWidget*>& rows) {
    for (QWidget* row : rows_)
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) row->deleteLater();
    for (QWidget* row : rows_) bodyLayout_->removeWidget(row);
    rows_ = rows;
    for (QWidget* row : rows_) {
        row->setParent(body_);
        bodyLayout_->addWidget(row);
        row->show();
    }
}

// The rows stay children of the body and are not deleted, so the caller can pass them to a later
// setRows.
void GroupBox::releaseRows() {
    for (QWidget* row : rows_) {
        bodyLayout_->removeWidget(row);
        row->hide();
    }
    rows_.clear();
}

// Inserts before the create button when there is one, so that button stays last. Example: header,
// stretch and create give count 3, so the control goes in at index 2.
void GroupBox::addHeaderControl(QWidget* control) {
    headerLayout_->insertWidget(headerLayout_->count() - (create_ ? 1 : 0), control);
}

} // namespace veltar
