#pragma once
// Controls the property dialogs share besides the style controls: a button
// showing an expression as its typeset picture (the text is its accessible
// description), a list of plain numbers, and the nine label-position buttons.

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QPushButton;
class QToolButton;

namespace veltar {

// Draws `text` (an expression as typed) as the button's picture.
void SetFormulaPicture(QPushButton* button, const std::u16string& text);

// A push button named by its caption for screen readers; Enter in the
// dialog does not press it (only the default button answers Enter).
QPushButton* NamedButton(const QString& caption, QWidget* parent);

// A list of the numbers first..last; the item index is number - first.
QComboBox* NewNumberList(const QString& caption, int first, int last, QWidget* parent);

// The nine label positions 1..9 laid out around a centre as they place the
// caption; none pressed is position 0.  Pressing the pressed one releases it.
class LabelPositionPad : public QWidget {
    Q_OBJECT

public:
    explicit LabelPositionPad(QWidget* parent = nullptr);
    int position() const { return position_; }
    void setPosition(int position);
    QToolButton* button(int position) const { return buttons_[std::size_t(position)]; }

signals:
    void positionChanged(int position);

private:
    std::array<QToolButton*, 10> buttons_{};
    int position_ = 0;
};

} // namespace veltar
