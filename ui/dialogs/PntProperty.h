#pragma once
// The point and figure dialog ("図形P のプロパティ"), modeless: the kind
// buttons, the position (vector or components), the third expression, the
// curve's range and step, the style groups and the caption, each group
// shown only for the kinds that use it.  The expressions open the
// calculator on the working copy; the logic is PointDialogModel's.  While it
// is open the graph window plots for it: a click on a point copies that
// point's definition, a click elsewhere places the point there.

#include "ui/controller/MouseMode.h"
#include "ui/dialogs/PointDialogModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltar {

class ColourButton;
class DocumentController;
class LabelPositionPad;

class PntProperty : public QDialog {
    Q_OBJECT

public:
    PntProperty(DocumentController& controller, int slot, PointOrigin origin, QWidget* parent = nullptr);
    ~PntProperty() override;

    PointDialogModel& model() { return model_; }
    QToolButton* kindButton(PointKind kind) const { return kinds_[std::size_t(kind)]; }
    QPushButton* vectorButton() const { return vector_; }
    QPushButton* xButton() const { return x_; }
    QPushButton* yButton() const { return y_; }
    QPushButton* thirdButton() const { return third_; }
    QCheckBox* componentBox() const { return components_; }
    QGroupBox* rangeGroup() const { return range_; }
    QGroupBox* curveGroup() const { return curve_; }
    QGroupBox* circleGroup() const { return circle_; }
    QGroupBox* markGroup() const { return mark_; }
    ColourButton* markColour() const { return markColour_; }
    QComboBox* captionList() const { return caption_; }
    QLineEdit* stepEdit() const { return step_; }
    QPushButton* deleteButton() const { return delete_; }

    void SetKind(PointKind kind);
    void editField(PointDialogModel::Field field);
    void OkClick();
    void DeleteClick();
    // A click of the graph window in plotting mode; true when taken.
    bool pointPicked(int pointUnder, Extended wx, Extended wy);

    // Closing by any road: without OK, what was shown at once is taken back;
    // the graph window's mouse mode returns to the one before.
    void done(int result) override;

private:
    QWidget* buildKindRow();
    QWidget* buildPosition();
    QGroupBox* buildRange();
    QGroupBox* buildCurve();
    QGroupBox* buildCircle();
    QGroupBox* buildMark();
    QGroupBox* buildLabel();
    QWidget* buildButtons();
    void showCopy();
    void showGroups();
    void drawPictures();
    void styleEdited();
    void finish(const PointDialogModel::Outcome& outcome);

    DocumentController& controller_;
    PointDialogModel model_;
    MouseMode previousMode_;
    bool done_ = false;
    bool showing_ = false;
    std::array<QToolButton*, kMaxPointKind + 1> kinds_{}; // by PointKind
    QWidget* position_ = nullptr;
    QLabel* vectorLabel_ = nullptr;
    QPushButton* vector_ = nullptr;
    QLabel* xLabel_ = nullptr;
    QPushButton* x_ = nullptr;
    QLabel* yLabel_ = nullptr;
    QPushButton* y_ = nullptr;
    QCheckBox* components_ = nullptr;
    QLabel* thirdLabel_ = nullptr;
    QPushButton* third_ = nullptr;
    QGroupBox* range_ = nullptr;
    QPushButton* rangeLow_ = nullptr;
    QPushButton* rangeHigh_ = nullptr;
    QComboBox* letter_ = nullptr;
    QLineEdit* step_ = nullptr;
    QCheckBox* sync_ = nullptr;
    QGroupBox* curve_ = nullptr;
    QComboBox* curveWidth_ = nullptr;
    ColourButton* curveColour_ = nullptr;
    QComboBox* curveStyle_ = nullptr;
    QCheckBox* curveAfterimage_ = nullptr;
    QGroupBox* circle_ = nullptr;
    ColourButton* circleColour_ = nullptr;
    QComboBox* circleWidth_ = nullptr;
    QCheckBox* circleAfterimage_ = nullptr;
    ColourButton* interiorColour_ = nullptr;
    QComboBox* pattern_ = nullptr;
    QComboBox* figureType_ = nullptr;
    QCheckBox* radiusDrag_ = nullptr;
    QGroupBox* mark_ = nullptr;
    ColourButton* markColour_ = nullptr;
    QComboBox* markWidth_ = nullptr;
    QComboBox* pointStyle_ = nullptr;
    QComboBox* locusWidth_ = nullptr;
    QLabel* locusLabel_ = nullptr;
    QLabel* pointStyleLabel_ = nullptr;
    QCheckBox* drag_ = nullptr;
    QCheckBox* markAfterimage_ = nullptr;
    QComboBox* caption_ = nullptr;
    LabelPositionPad* labelPos_ = nullptr;
    QCheckBox* labelAfterimage_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// OpenPointDialog: opens the dialog on point slot 1..22 unless one is open
// already (then nothing happens); the graph window plots for it until it
// closes.  Returns the dialog, or null when none was opened.
PntProperty* OpenPointDialog(DocumentController& controller, int slot, PointOrigin origin,
                             QWidget* parent = nullptr);
// The open point dialog, or null.
PntProperty* OpenPointDialogWindow();

} // namespace veltar
