/*
 * Builds one parameter row and drives its edits through the document controller. The letter button
 * toggles the fixed state and the value field takes typed expressions. The step buttons increment
 * the value with press-and-hold repeat, and the width buttons, a swipe or the width field change
 * the step. Held stepping runs press, repeatTick and release: press takes the first step and arms
 * HeldRepeat on a steady clock, a 2 ms timer polls it, and the cursor kept from mouse moves sets
 * each repeat's direction and factor. refresh rereads the parameter and shows either the steppers
 * or the definition view.
 */
#include "ui/panel/ParameterRow.h"

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/FormulaView.h"
#include "ui/panel/ParameterArrangement.h"
#include "ui/panel/ParameterStepper.h"
#include "ui/panel/StepLogic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTouchEvent>

#include <cmath>

namespace veltar {

namespace {

// The timer only polls; HeldRepeat decides when a step is due, so the timing is not tied to this
// interval.
constexpr int kRepeatPollMs = 2;

ParameterRow::Clock SteadyClock() {
    // The timer is shared, so every copy of the returned clock reads from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

StepKeys HeldKeys() {
    // Reads the modifiers held right now, not those of the event being handled.
    const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
    return {keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::ShiftModifier)};
}

} // namespace

QString ParameterText(long double value) {
    // Goes through double and prints up to 15 significant digits in the shorter of fixed or
    // exponent form.
    return QString::number(double(value), 'g', 15);
}

bool EvaluateTyped(const QString& text, long double& value) {
    TVeltarfunction f;
    f.TextType = text.trimmed().toStdU16String();
    if (f.TextType.empty() || !CompileText(f, mode::Plain, false).ok) return false;
    const Tvalue result = Evaluate(f);
    // Only an effective, scalar, finite result is accepted; on any rejection value is left
    // untouched, so callers set it beforehand.
    if (!result.effective || result.dimension != 1 || !std::isfinite(result.Value)) return false;
    value = result.Value;
    return true;
}

ParameterRow::ParameterRow(DocumentController& controller, int slot, QWidget* parent)
    : QFrame(parent), controller_(controller), slot_(slot), clock_(SteadyClock()) {
    const QString letter = ParameterLetter(slot);
    setAccessibleName(letter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    letterButton_ = makeButton(letter + QStringLiteral("="), QString(), this);
    letterButton_->setCheckable(true);
    letterButton_->setToolTip(QStringLiteral("可動・固定"));
    letterButton_->setAccessibleName(letter + QStringLiteral("="));
    letterButton_->setContextMenuPolicy(Qt::PreventContextMenu);
    letterButton_->installEventFilter(this);
    connect(letterButton_, &QToolButton::clicked, this, &ParameterRow::toggleFixed);
    valueEdit_ = new QLineEdit(this);
    valueEdit_->setAccessibleName(QStringLiteral("パラメータ値"));
    valueEdit_->setToolTip(QStringLiteral("パラメータ値"));
    valueEdit_->setMinimumWidth(70);
    valueEdit_->installEventFilter(this);
    // Typing marks the value pending, shown in blue, until editing finishes; refresh does not
    // overwrite a pending value.
    connect(valueEdit_, &QLineEdit::textEdited, this, [this] { setPendingLook(true); });
    connect(valueEdit_, &QLineEdit::editingFinished, this, &ParameterRow::applyPendingValue);
    layout->addWidget(letterButton_);
    layout->addWidget(valueEdit_, 1);
    buildStepping();
    layout->addWidget(stepPanel_);
    layout->addWidget(modeButton_);
    layout->addWidget(widthPanel_);
    layout->addWidget(widthEdit_);
    definition_ = MakeDefinitionView(slot, this);
    layout->addWidget(definition_, 1);
    repeatTimer_.setInterval(kRepeatPollMs);
    connect(&repeatTimer_, &QTimer::timeout, this, &ParameterRow::repeatTick);
    refresh();
}

QToolButton* ParameterRow::makeButton(const QString& glyph, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(glyph);
    if (!name.isEmpty()) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
    button->setAutoRaise(false);
    return button;
}

void ParameterRow::buildStepping() {
    stepPanel_ = new QWidget(this);
    auto* steps = new QHBoxLayout(stepPanel_);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    downButton_ = makeButton(QStringLiteral("◀"), QStringLiteral("パラメータの減少"), stepPanel_);
    upButton_ = makeButton(QStringLiteral("▶"), QStringLiteral("パラメータの増加"), stepPanel_);
    // Both step buttons are filtered so their presses, moves and releases drive the held repeat
    // instead of the buttons' own press handling.
    for (QToolButton* button : {downButton_, upButton_}) {
        button->installEventFilter(this);
        steps->addWidget(button);
    }
    modeButton_ = makeButton(QStringLiteral("+"), QString(), this);
    connect(modeButton_, &QToolButton::clicked, this, [this] { ToggleStepMode(controller_, slot_); });
    widthPanel_ = new QWidget(this);
    auto* widths = new QHBoxLayout(widthPanel_);
    widths->setContentsMargins(0, 0, 0, 0);
    widths->setSpacing(0);
    QToolButton* widthDown = makeButton(QStringLiteral("≪"), QStringLiteral("増減幅の減少"), widthPanel_);
    QToolButton* widthUp = makeButton(QStringLiteral("≫"), QStringLiteral("増減幅の増加"), widthPanel_);
    connect(widthDown, &QToolButton::clicked, this, [this] { stepWidth(false); });
    connect(widthUp, &QToolButton::clicked, this, [this] { stepWidth(true); });
    widths->addWidget(widthDown);
    widths->addWidget(widthUp);
    // A swipe over the width buttons steps the width; a tap clicks the button.
    widthPanel_->setAttribute(Qt::WA_AcceptTouchEvents);
    widthPanel_->installEventFilter(this);
    widthEdit_ = new QLineEdit(this);
    widthEdit_->setAccessibleName(QStringLiteral("増減幅"));
    widthEdit_->setToolTip(QStringLiteral("増減幅"));
    widthEdit_->setFixedWidth(56);
    widthEdit_->installEventFilter(this);
    connect(widthEdit_, &QLineEdit::editingFinished, this, &ParameterRow::applyWidthText);
}

void ParameterRow::refresh() {
    const Tparam& p = Doc().Prm(slot_);
    const bool defined = p.Defmode;
    // A parameter is fixed only when it is neither variable nor defined by an expression; a
    // defined one keeps its value field read-only but enabled.
    const bool fixed = !p.variable && !defined;
    if (!pending_) valueEdit_->setText(ParameterText(p.Value));
    // The width field is not overwritten while it has focus, so a refresh during typing keeps the
    // user's text.
    if (!widthEdit_->hasFocus()) widthEdit_->setText(ParameterText(p.Delta));
    const QString mode = p.Dsum ? QStringLiteral("+") : QStringLiteral("×");
    modeButton_->setText(mode);
    modeButton_->setAccessibleName(mode);
    letterButton_->setChecked(fixed);
    valueEdit_->setReadOnly(fixed || defined);
    valueEdit_->setEnabled(!fixed);
    // Fixed and defined parameters both lose the stepping controls; only defined ones show the
    // definition view.
    for (QWidget* control : {static_cast<QWidget*>(stepPanel_), static_cast<QWidget*>(modeButton_),
                             widthPanel_, static_cast<QWidget*>(widthEdit_)})
        control->setVisible(!fixed && !defined);
    definition_->setVisible(defined);
    if (defined) UpdateDefinitionView(definition_, slot_);
}

bool ParameterRow::applyPendingValue() {
    if (!pending_) return false;
    setPendingLook(false);
    // Starts from the stored value; a rejected expression leads to no assignment.
    long double value = Doc().Prm(slot_).Value;
    if (EvaluateTyped(valueEdit_->text(), value)) AssignParameter(controller_, slot_, value);
    // Rewriting the field from the document shows the value as stored rather than as typed.
    valueEdit_->setText(ParameterText(Doc().Prm(slot_).Value));
    return true;
}

void ParameterRow::setPendingLook(bool pendingNow) {
    pending_ = pendingNow;
    QPalette palette = valueEdit_->palette();
    palette.setColor(QPalette::Text,
                     pendingNow ? QColor(Qt::blue) : QApplication::palette().color(QPalette::Text));
    valueEdit_->setPalette(palette);
}

void ParameterRow::applyWidthText() {
    // A rejected width leads to no assignment, and the field reverts to the stored Delta.
    long double width = 0;
    if (EvaluateTyped(widthEdit_->text(), width)) SetStep(controller_, slot_, width);
    widthEdit_->setText(ParameterText(Doc().Prm(slot_).Delta));
}

void ParameterRow::stepWidth(bool up) {
    const long double delta = Doc().Prm(slot_).Delta;
    SetStep(controller_, slot_, up ? StepWidthUp(delta) : StepWidthDown(delta));
    refresh();
}

void ParameterRow::toggleFixed() {
    // Flips variable through apply; the fixed state that refresh shows follows from it.
    controller_.apply(Change::Parameters, [this](ChangeTracking&) {
        Tparam& p = Doc().Prm(slot_);
        p.variable = !p.variable;
        return true;
    });
    refresh();
}

void ParameterRow::press(bool increase) {
    // A width still being typed is applied first, so the first step already uses it.
    applyWidthText();
    // The gesture begun here ends only in release, which keeps every step of the hold inside one
    // gesture.
    controller_.beginGesture();
    (increase ? upButton_ : downButton_)->setDown(true);
    // The first step is taken at once with factor 1 and the keys held now; repeats use the
    // cursor's factor and no keys.
    IncParameter(controller_, slot_, increase, 1, HeldKeys());
    controller_.redrawNow();
    repeat_.press(clock_());
    repeatTimer_.start();
}

void ParameterRow::repeatTick() {
    // The clock is read twice; the second reading starts the new cycle.
    if (!repeat_.due(clock_())) return;
    const HeldStep step =
        repeat_.cycle(clock_(), cursor_, stepPanel_->size(), TheDocument().options.PrmRepeatInterval);
    // The buttons shown down follow the cursor's side, so sliding across the panel switches
    // direction during a hold.
    upButton_->setDown(step.increase);
    downButton_->setDown(!step.increase);
    IncParameter(controller_, slot_, step.increase, step.factor);
    controller_.redrawNow();
}

void ParameterRow::release() {
    // Only a held press is ended, so a stray release does not call endGesture.
    if (!repeat_.held()) return;
    repeat_.release();
    repeatTimer_.stop();
    upButton_->setDown(false);
    downButton_->setDown(false);
    controller_.endGesture();
}

bool ParameterRow::handleWidthTouch(QTouchEvent* touch) {
    if (touch->points().isEmpty()) return false;
    const QPointF at = touch->points().first().position();
    switch (touch->type()) {
    case QEvent::TouchBegin:
        touchStart_ = at;
        return true;
    case QEvent::TouchUpdate:
        return true;
    case QEvent::TouchEnd:
        // SwipeWidensStep compares the end of the touch with its start; when it gives no
        // direction, the touch counts as a tap on the width button under the finger.
        if (const std::optional<bool> up =
                SwipeWidensStep(at.x() - touchStart_.x(), at.y() - touchStart_.y()))
            stepWidth(*up);
        else if (auto* button = qobject_cast<QAbstractButton*>(widthPanel_->childAt(at.toPoint())))
            button->click();
        return true;
    default:
        return false;
    }
}

bool ParameterRow::handleLetterAltDrag(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only an Alt+left press starts a drag-out; any other press reaches the button as usual.
        if (mouse->button() != Qt::LeftButton || !mouse->modifiers().testFlag(Qt::AltModifier)) return false;
        altDrag_.press(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (altDrag_.reached(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())) {
            emit dragOutStarted(slot_);
            return true;
        }
        // While an Alt press is held, moves that do not start the drag are swallowed too.
        return altDrag_.pressed();
    case QEvent::MouseButtonRelease: {
        const bool held = altDrag_.pressed();
        altDrag_.release();
        return held; // an Alt click is no toggle of the fixed state
    }
    default:
        return false;
    }
}

bool ParameterRow::eventFilter(QObject* watched, QEvent* event) {
    // The Alt drag gets first pick of the letter's events, ahead of the right-click rename below.
    if (watched == letterButton_ && handleLetterAltDrag(event)) return true;
    if (watched == widthPanel_) {
        const QEvent::Type type = event->type();
        const bool touch =
            type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
        // Only touch events are taken from the width panel; its mouse events fall through to the
        // buttons.
        return touch && handleWidthTouch(static_cast<QTouchEvent*>(event));
    }
    if (watched == letterButton_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        emit renameRequested(slot_, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    const bool stepButton = watched == upButton_ || watched == downButton_;
    // Quick clicks arrive as press, release, double click, release: the
    // double click is the second press and steps as well.
    const bool pressed =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (stepButton && pressed) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        // The cursor is kept in step panel coordinates, the space that HeldRepeat splits into
        // halves.
        cursor_ = static_cast<QWidget*>(watched)->mapTo(stepPanel_, mouse->position());
        press(watched == upButton_);
        return true;
    }
    if (stepButton && event->type() == QEvent::MouseMove) {
        cursor_ =
            static_cast<QWidget*>(watched)->mapTo(stepPanel_, static_cast<QMouseEvent*>(event)->position());
        // Moves are swallowed only during a hold; the cursor is tracked either way.
        return repeat_.held();
    }
    if (stepButton && event->type() == QEvent::MouseButtonRelease) {
        release();
        return true;
    }
    // Double clicks on either field are reported but not consumed, so the field still handles
    // them.
    if (event->type() == QEvent::MouseButtonDblClick && watched == valueEdit_) emit valueDoubleClicked(slot_);
    if (event->type() == QEvent::MouseButtonDblClick && watched == widthEdit_) emit widthDoubleClicked(slot_);
    if (event->type() == QEvent::KeyPress) return handleKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}

bool ParameterRow::handleKey(QObject* watched, QKeyEvent* key) {
    const bool alt = key->modifiers().testFlag(Qt::AltModifier);
    if (watched == stepPanel_ || watched == upButton_ || watched == downButton_) {
        // Space or Return on a step button takes one step with the held keys and no repeat.
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return) {
            IncParameter(controller_, slot_, watched == upButton_, 1, HeldKeys());
            return true;
        }
        return false;
    }
    // In the value field only Alt combinations are handled; plain keys reach the editor.
    if (watched != valueEdit_ || !alt) return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // A pending typed value is applied before the step, so the step starts from it.
        applyPendingValue();
        IncParameter(controller_, slot_, key->key() == Qt::Key_Right, 1);
        return true;
    case Qt::Key_Up:
        // Alt+Up and Alt+Down ask the owner for the neighbouring row, -1 or +1.
        emit focusNeighbour(slot_, -1);
        return true;
    case Qt::Key_Down:
        emit focusNeighbour(slot_, 1);
        return true;
    default:
        return false;
    }
}

} // namespace veltar
