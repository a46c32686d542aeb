/*
 * Builds one panel row from an object reference and turns its input into signals. The letter
 * button toggles visibility on click and asks for a rename on a right release. The formula view
 * feeds every event to a vertical drag tracker before it treats a left release as a click. The row
 * itself turns context menus into popup requests and Ctrl+Up/Down into step requests, and refresh
 * rereads visibility, colour and formula from the document.
 */
#include "ui/panel/ObjectRow.h"

#include "ui/panel/FormulaView.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <cmath>

namespace veltar {

namespace {

// Blends a 0..255 channel toward white by k and rounds: with k 0.6, channel 0 gives 153 and
// channel 128 gives 204.
int Lighten(int channel, double k) {
    return int(std::floor(k * 255 + (1 - k) * channel + 0.5));
}

} // namespace

QColor LetterColour(std::int32_t colour, bool hidden) {
    // A white object (the origin's default) would leave its letter unreadable on the button.
    if ((colour & 0xFFFFFF) == 0xFFFFFF) colour = 0x808080;
    // The low byte is red and the third byte is blue, so 0x0000FF is pure red.
    const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    if (!hidden) return QColor(red, green, blue);
    constexpr double k = 0.6;
    return QColor(Lighten(red, k), Lighten(green, k), Lighten(blue, k));
}

ObjectRow::ObjectRow(ObjectRef object, QWidget* parent)
    : QFrame(parent), object_(object), letter_(new QToolButton(this)),
      formula_(MakeFormulaView(object, this)) {
    const QString name = ObjectName(object);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(4);
    letter_->setText(name);
    letter_->setAccessibleName(name);
    letter_->setCheckable(true);
    letter_->setMinimumWidth(34);
    letter_->setToolTip(QStringLiteral("表示・非表示:Click\n名前の変更:右Click"));
    // With no context menu, the right release reaches the event filter, which turns it into a
    // rename request.
    letter_->setContextMenuPolicy(Qt::PreventContextMenu);
    letter_->installEventFilter(this);
    connect(letter_, &QToolButton::clicked, this, [this] { emit letterClicked(object_); });
    formula_->setToolTip(QStringLiteral("訂正・削除:Click\n移動:Drag"));
    formula_->installEventFilter(this);
    layout->addWidget(letter_);
    layout->addWidget(formula_, 1);
    refresh();
}

void ObjectRow::refresh() {
    const bool hidden = !ObjectVisible(object_);
    letter_->setChecked(hidden);
    QPalette palette = letter_->palette();
    palette.setColor(QPalette::ButtonText, LetterColour(ObjectColour(object_), hidden));
    letter_->setPalette(palette);
    UpdateFormulaView(formula_, object_);
}

bool ObjectRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formula_) {
        // Every formula event goes to the drag tracker first; an event it consumes never reaches
        // the click check below, so a drop's release is not also a click.
        switch (drag_.feed(*event)) {
        case VerticalDrag::Step::Started:
            formula_->setCursor(Qt::ClosedHandCursor);
            return true;
        case VerticalDrag::Step::Moved:
            return true;
        case VerticalDrag::Step::Dropped:
            formula_->unsetCursor();
            emit rowDropped(object_, drag_.at());
            return true;
        case VerticalDrag::Step::None:
            break;
        }
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == letter_ && mouse->button() == Qt::RightButton) {
        emit renameRequested(object_, mouse->globalPosition().toPoint());
        return true;
    }
    if (watched == formula_ && mouse->button() == Qt::LeftButton) {
        emit formulaClicked(object_);
        return true;
    }
    return false;
}

void ObjectRow::contextMenuEvent(QContextMenuEvent* event) {
    emit popupRequested(object_, event->globalPos());
}

void ObjectRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit formulaClicked(object_);
        return;
    }
    if (event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // Only Ctrl on its own counts; Ctrl+Shift arrows go on to QFrame.
        emit rowStepped(object_, event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace veltar
