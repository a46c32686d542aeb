#pragma once
// One object row of the data panel: the letter button that shows and hides
// the object, and its formula, which opens the object's editor when clicked
// and moves the row within its group when dragged (Ctrl+Up and Ctrl+Down do
// the same from the keyboard); a right click on the row offers the data
// popup.  The row names itself after its
// object for screen readers.

#include "ui/panel/PanelObjects.h"
#include "ui/panel/VerticalDrag.h"

#include <QFrame>

class QToolButton;

namespace veltar {

class ObjectRow : public QFrame {
    Q_OBJECT

public:
    ObjectRow(ObjectRef object, QWidget* parent = nullptr);

    ObjectRef object() const { return object_; }
    // The letter's state and colour and the formula from the document.
    void refresh();
    QToolButton* letterButton() const { return letter_; }
    QWidget* formulaView() const { return formula_; }

signals:
    void letterClicked(veltar::ObjectRef object);
    void formulaClicked(veltar::ObjectRef object);
    void renameRequested(veltar::ObjectRef object, QPoint globalPosition);
    void popupRequested(veltar::ObjectRef object, QPoint globalPosition);
    // The row was dragged and dropped at a global position.
    void rowDropped(veltar::ObjectRef object, QPoint globalPosition);
    // Ctrl+Up (-1) or Ctrl+Down (+1).
    void rowStepped(veltar::ObjectRef object, int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ObjectRef object_;
    QToolButton* letter_;
    QWidget* formula_;
    VerticalDrag drag_;
};

// The colour of an object's letter: its colour when shown, lightened (0.6)
// when hidden; `colour` is 0xBBGGRR (white letters are shown grey).
QColor LetterColour(std::int32_t colour, bool hidden);

} // namespace veltar
