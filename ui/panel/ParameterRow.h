#pragma once
// One parameter row of the data panel: the letter button (movable/fixed),
// the value edit, the two step buttons that repeat while held, the "+"/"×"
// mode button, the two step-width buttons and the step-width edit; a
// parameter defined by an expression shows its definition instead of the
// stepping controls.  Everything it changes goes through the controller.

#include "ui/ControlDrag.h"
#include "ui/panel/HeldRepeat.h"

#include <QFrame>
#include <QTimer>

#include <cstdint>
#include <functional>

class QLineEdit;
class QTouchEvent;
class QToolButton;

namespace veltar {

class DocumentController;

class ParameterRow : public QFrame {
    Q_OBJECT

public:
    // The clock of the held buttons, in milliseconds.
    using Clock = std::function<std::int64_t()>;

    ParameterRow(DocumentController& controller, int slot, QWidget* parent = nullptr);

    int slot() const { return slot_; }
    // The row's controls and value from the document; a pending typed value stays.
    void refresh();
    // Applies a typed value that is still pending; false when none was.
    bool applyPendingValue();
    bool pending() const { return pending_; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // One poll of the held button: takes the next step when it is due.
    void repeatTick();

    QLineEdit* valueEdit() const { return valueEdit_; }
    QLineEdit* widthEdit() const { return widthEdit_; }
    QToolButton* upButton() const { return upButton_; }
    QToolButton* downButton() const { return downButton_; }
    QToolButton* modeButton() const { return modeButton_; }
    QToolButton* letterButton() const { return letterButton_; }
    QWidget* stepPanel() const { return stepPanel_; }

signals:
    // Alt+Up / Alt+Down in the value edit: the previous or next row.
    void focusNeighbour(int slot, int direction);
    void valueDoubleClicked(int slot);
    void widthDoubleClicked(int slot);
    // A right click on the letter: the rename popup.
    void renameRequested(int slot, QPoint globalPosition);
    // The letter was dragged with Alt held: the row may go onto the graph.
    void dragOutStarted(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* makeButton(const QString& glyph, const QString& name, QWidget* parent);
    void buildStepping();
    void press(bool increase);
    void release();
    void applyWidthText();
    void stepWidth(bool up);
    void toggleFixed();
    void setPendingLook(bool pendingNow);
    bool handleKey(QObject* watched, class QKeyEvent* key);
    bool handleWidthTouch(QTouchEvent* touch);
    bool handleLetterAltDrag(QEvent* event);

    DocumentController& controller_;
    const int slot_;
    QToolButton* letterButton_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QWidget* stepPanel_ = nullptr;
    QToolButton* downButton_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* modeButton_ = nullptr;
    QWidget* widthPanel_ = nullptr;
    QLineEdit* widthEdit_ = nullptr;
    QWidget* definition_ = nullptr;
    bool pending_ = false;
    HeldRepeat repeat_;
    QTimer repeatTimer_;
    QPointF cursor_;
    QPointF touchStart_;    // where a touch on the width buttons began
    DragThreshold altDrag_; // the letter pressed with Alt held
    Clock clock_;
};

// The value as the panel writes it: up to 15 significant digits.
QString ParameterText(long double value);
// Evaluates a typed value or width; false (and `value` unchanged) when the
// text is no valid expression or its value is undefined.
bool EvaluateTyped(const QString& text, long double& value);

} // namespace veltar
