#pragma once
// The function dialog: the properties of a graph y1..y20 or an implicit
// function C1..C9.  The formula picture opens the calculator on the working
// copy; colour, width, line style and the afterimage box, and for implicit
// functions the hatch ("領域"), border ("境界") and locus point ("軌跡点"),
// edit the copy; OK checks and commits it through the controller.

#include "ui/dialogs/FunctionDialogModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace veltar {

class ColourButton;
class DocumentController;

class CfxProperty : public QDialog {
    Q_OBJECT

public:
    CfxProperty(DocumentController& controller, FunctionKind kind, int slot, QWidget* parent = nullptr);

    FunctionDialogModel& model() { return model_; }
    QPushButton* formulaButton() const { return formula_; }
    ColourButton* colourButton() const { return colour_; }
    QComboBox* widthList() const { return width_; }
    QComboBox* lineStyleList() const { return lineStyle_; }
    QCheckBox* afterimageBox() const { return afterimage_; }
    QComboBox* locusPointList() const { return locusPoint_; }

    // The calculator on the formula; an emptied formula runs OK at once.
    void editFormula();
    void OkClick();
    void DeleteClick();

private:
    void showCopy();
    void drawFormula();
    void finish(const FunctionDialogModel::Outcome& outcome);

    DocumentController& controller_;
    FunctionDialogModel model_;
    QPushButton* formula_ = nullptr;
    ColourButton* colour_ = nullptr;
    QComboBox* width_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    QCheckBox* afterimage_ = nullptr;
    QComboBox* hatch_ = nullptr;
    QComboBox* border_ = nullptr;
    QComboBox* locusPoint_ = nullptr;
};

// Opens the dialog on y`slot` or C`slot`; an empty slot goes straight to the
// calculator and the dialog is shown only when a formula was entered.  True
// when a definition was committed.
bool OpenFunctionDialog(DocumentController& controller, FunctionKind kind, int slot,
                        QWidget* parent = nullptr);

} // namespace veltar
