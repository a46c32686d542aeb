#pragma once
// The note stickers on the graph window: one picture control per sticker of
// the note text that lies on the graph (not docked in the data panel), over
// the paint box, transparent where the sticker's shape is.  A left drag moves
// a sticker within the drawing area; when its centre leaves the area it is
// docked in the data panel's notes group instead; a sticker dragged out of
// that group and dropped on the drawing area lies there again, centred on
// the drop point; a double click or the
// menu's "ノートの編集" opens the note window.  The pictures are made again
// after every drawing, so values in the texts stay current, and are drawn
// over the pictures that leave the program.

#include "document/TstringData.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QPainter;
class QWidget;

namespace veltar {

class DocumentController;

// A sticker at `topLeft` with `size` kept inside a drawing area of `area`
// pixels: not above or left of it, its right and bottom edges not beyond it.
QPoint ClampSticker(QPoint topLeft, QSize size, QSize area);
// The sticker's centre lies outside the drawing area.
bool CentreOutside(QPoint topLeft, QSize size, QSize area);

class StickerLayer : public QObject {
    Q_OBJECT

public:
    StickerLayer(DocumentController& controller, QWidget& paintBox);

    // What opens the note window (the menu's "ノートの編集", a double click).
    void setNoteOpener(std::function<void()> open) { openNote_ = std::move(open); }
    void editNote() {
        if (openNote_) openNote_();
    }

    // The sticker texts of the note text (1-based index = place slot).
    int count() const { return int(texts_.size()); }
    // The control of sticker n (1..count), null when it is docked or hidden.
    QLabel* sticker(int n) const;
    bool shown() const { return shown_; }
    void setShown(bool shown);
    // Removes every sticker from the note text, as one undo step (asks first
    // when the option ShowProperty is on).
    void deleteAll();
    // The stickers lying on the graph, drawn onto a picture that leaves the
    // program (painter in view pixels × ResolutionFactor).
    void draw(QPainter& painter) const;
    // The entries of the sticker menu (the stickers' own and the graph's).
    void addMenuEntries(QMenu& menu);

    // Moving sticker n (1..count) by the mouse: pressed at `pos` (paint box
    // coordinates), moved, released.
    void pressAt(int n, QPoint pos);
    void moveTo(int n, QPoint pos);
    void releaseAt(int n);
    // Sticker n dropped at `pos` of the paint box: it lies on the graph,
    // centred there (within the drawing area).
    void dropAt(int n, QPoint pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void refresh();
    void place(int n);
    QSize area() const;
    QLabel* makeLabel(int n);

    DocumentController& controller_;
    QWidget& paintBox_;
    std::vector<TextLines> texts_;
    std::vector<QImage> pictures_;
    std::vector<QLabel*> labels_;
    std::function<void()> openNote_;
    bool shown_ = true;
    QPoint grab_; // press position within the moved sticker
};

} // namespace veltar
