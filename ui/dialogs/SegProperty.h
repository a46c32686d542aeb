#pragma once
// The connected-figure dialog ("連結図形のプロパティ"), modeless: the vertex
// letters (typed, chosen from the offered letters or picked in the graph
// window), the figure type, colour, width, line style or arc style, the
// interior, the drag and afterimage boxes and the caption.  Every change is
// drawn at once; the logic is FigureDialogModel's.  While it is open the
// graph window picks vertices (mode 4 for a new figure, 5 for an existing one).

#include "ui/controller/MouseMode.h"
#include "ui/dialogs/FigureDialogModel.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace veltar {

class ColourButton;
class DocumentController;
class LabelPositionPad;

class SegProperty : public QDialog {
    Q_OBJECT

public:
    SegProperty(DocumentController& controller, std::unique_ptr<FigureDialogModel> model,
                QWidget* parent = nullptr);
    ~SegProperty() override;

    FigureDialogModel& model() { return *model_; }
    QLineEdit* vertexEdit() const { return vertices_; }
    QComboBox* typeList() const { return type_; }
    QComboBox* lineStyleList() const { return lineStyle_; }
    QComboBox* arcStyleList() const { return arcStyle_; }
    ColourButton* colourButton() const { return colour_; }
    ColourButton* interiorButton() const { return interior_; }
    QComboBox* captionList() const { return caption_; }

    void vertexPicked(char16_t letter);
    // OK; with Ctrl held a further new figure follows in a new dialog.
    void OkClick();
    // Closing without OK puts the backup back; the mouse mode returns to 0.
    void done(int result) override;

private:
    QWidget* buildVertices();
    QWidget* buildStyles();
    QWidget* buildLabel();
    QWidget* buildButtons();
    void showCopy();

    DocumentController& controller_;
    std::unique_ptr<FigureDialogModel> model_;
    bool done_ = false;
    bool showing_ = false;
    QLineEdit* vertices_ = nullptr;
    QToolButton* offered_ = nullptr;
    QComboBox* type_ = nullptr;
    ColourButton* colour_ = nullptr;
    QComboBox* width_ = nullptr;
    QLabel* lineStyleLabel_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    QLabel* arcStyleLabel_ = nullptr;
    QComboBox* arcStyle_ = nullptr;
    QLabel* interiorLabel_ = nullptr;
    ColourButton* interior_ = nullptr;
    QLabel* patternLabel_ = nullptr;
    QComboBox* pattern_ = nullptr;
    QCheckBox* drag_ = nullptr;
    QCheckBox* afterimage_ = nullptr;
    QComboBox* caption_ = nullptr;
    LabelPositionPad* labelPos_ = nullptr;
    QCheckBox* labelAfterimage_ = nullptr;
};

// Opens the dialog on figure `item` (1..count), or on a new figure when item
// is 0; an open figure dialog or point dialog is closed (cancelled) first.
// Null when the figure list is full (the message was shown) or `item` names no figure.
SegProperty* OpenFigureDialog(DocumentController& controller, int item, QWidget* parent = nullptr);
SegProperty* OpenFigureDialogWindow();

} // namespace veltar
