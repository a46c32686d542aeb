#pragma once
// TFormIvalue: the definite-integral window ("定積分").  For every graph
// y1..y20 with a definition it shows the integral over the interval
// [下限, 上限] (a row per graph, stacked in slot order, then the row " 0"
// for "none"), with the radio columns "表示" (the graph whose region is
// shaded) and "差" (the graph subtracted), the signed/area buttons "定積分"
// and "面積", and the slice count "区画数".  The bounds are expressions,
// shown typeset; a click edits one in the calculator, its menu offers
// preset texts.  The values are refreshed after every drawing in which the
// pipeline drew the interval.  While the window is open the graph window
// shows the interval (the integral tool is down).  At most one exists.

#include "ui/integral/IntegralValues.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace veltar {

class DocumentController;

class TFormIvalue : public QDialog {
    Q_OBJECT

public:
    explicit TFormIvalue(DocumentController& controller, QWidget* parent = nullptr);
    ~TFormIvalue() override;

    // Recomputes and shows every value (only while Recalc is set).
    void showIvalue();
    // Typesets both bounds and shows their values as hints.
    void ShowIx();

    // A bound is being edited in the calculator: dragging leaves the bounds alone.
    bool OnchangeEnabled() const { return onchangeEnabled_; }

    QLineEdit* valueEdit(int row) const { return rows_[std::size_t(row)].value; }
    QLabel* letter(int row) const { return rows_[std::size_t(row)].letter; }
    QAbstractButton* shownButton(int row) const;
    QAbstractButton* subtractedButton(int row) const;
    QLineEdit* sliceEdit() const { return slices_; }
    QAbstractButton* signedButton() const;
    QAbstractButton* areaButton() const;
    QToolButton* boundButton(bool upper) const { return upper ? upper_ : lower_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        QLabel* letter = nullptr;
        QLineEdit* value = nullptr;
    };
    void buildBounds(QGridLayout* layout);
    void buildRows(QGridLayout* layout);
    void buildBottom(QGridLayout* layout);
    QToolButton* newBoundButton(bool upper);
    void editBound(bool upper);
    void acceptSliceCount();
    void showChoices();
    void placeRows(const IntegralValues& values);

    DocumentController& controller_;
    std::array<Row, kYfxCount + 1> rows_{};
    QButtonGroup* shown_ = nullptr;
    QButtonGroup* subtracted_ = nullptr;
    QButtonGroup* mode_ = nullptr;
    QLineEdit* slices_ = nullptr;
    QToolButton* lower_ = nullptr;
    QToolButton* upper_ = nullptr;
    bool onchangeEnabled_ = false;
    bool recalc_ = true;
    bool intervalDrawn_ = false;
};

// Opens the window, or closes it when it is open (the integral tool
// button); the result is the open window or nullptr.
TFormIvalue* ToggleIntegralWindow(DocumentController& controller, QWidget* parent = nullptr);
// The open (visible) window, or nullptr.
TFormIvalue* IntegralWindow();

// The graph window may offer the start (end) handle: the window is open and
// visible, the bound is a number constant and its `visible` flag is set.
bool Sdraggable();
bool Edraggable();
// An end dropped on the graph at world x; ignored while a bound is being
// edited in the calculator.
void SetIntervalS(DocumentController& controller, Extended sx);
void SetIntervalE(DocumentController& controller, Extended ex);

} // namespace veltar
