#pragma once
// The connected-figure dialog ("連結図形のプロパティ") without its widgets:
// the working copy of one figure, its vertex letters, and what typing,
// picking, OK and cancel do.  Every change of the letters, the type or a
// style is shown at once (unrecorded, through the controller) so that the
// drawing follows the typing; OK checks the letters and commits the figure
// as one recorded action; cancel puts the backup back (or removes a figure
// that had fewer than 2 vertices).

#include "document/Segments.h"
#include "ui/ShowMsg.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

class DocumentController;

// The figure types the dialog offers, in its list's order, and their hints.
const std::vector<FigureType>& FigureTypes();
QString FigureTypeHint(FigureType type);
// The interior colour and pattern are offered for rectangles, polygons,
// angle marks and arcs; angle marks offer the arc style instead of the line style.
bool FigureHasInterior(FigureType type);

// The caption presets for `letters` (as typed) and figure `type`: each the
// label expression + "//" + its name.
QStringList FigureCaptionPresets(const std::u16string& letters, FigureType type);

class FigureDialogModel {
public:
    // A new figure: appended to the list (unrecorded) in the default segment
    // style.  valid() is false when the list is full (message in refusal()).
    explicit FigureDialogModel(DocumentController& controller);
    // An existing figure 1..count.
    FigureDialogModel(DocumentController& controller, int item);

    bool valid() const { return item_ >= 1; }
    QString refusal() const { return refusal_; }
    int item() const { return item_; }
    bool isNew() const { return isNew_; }
    const Tsegment& copy() const { return copy_; }
    QString letters() const { return QString::fromStdU16String(letters_); }

    // Typed letters with the caret: filtered, the type fitted to their
    // number, and shown at once.  Returns the caret after filtering.
    int setLetters(const QString& text, int caret);
    // A vertex picked in the graph window, inserted at `caret` (or appended
    // when caret < 0).  Returns the caret after the letter.
    int insertLetter(char16_t letter, int caret);
    // The letters of the defined points and axes that may still be added.
    QStringList offeredLetters() const;

    void setType(FigureType type);
    // A style edit on the working copy, shown at once.
    template <class Edit> void editStyle(Edit edit) {
        edit(copy_);
        show();
    }
    // A caption preset: its whole text, and label position 1 when none was set.
    void choosePreset(const QString& preset);

    struct Outcome {
        bool closes = false;
        bool committed = false;
        QString message;
    };
    Outcome ok();
    void cancel();

private:
    void show();
    void storeVertices();

    DocumentController& controller_;
    int item_ = 0;
    bool isNew_ = false;
    bool closed_ = false;
    Tsegment copy_;
    Tsegment backup_;
    std::u16string letters_;
    QString refusal_;
};

} // namespace veltar
