#pragma once
// The note stickers docked in the data panel's notes group: one picture per
// sticker of the note text that does not lie on the graph, one under the
// other, remade after every drawing so values in the texts stay current.  A
// sticker dragged DragThreshold::kDistance pixels starts a drag that the graph window's drawing
// area accepts (the sticker then lies on the graph); a double click opens the
// note window.

#include "ui/ControlDrag.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace veltar {

class DocumentController;

class DockedStickers : public QWidget {
    Q_OBJECT

public:
    DockedStickers(DocumentController& controller, QWidget* parent = nullptr);

    // The picture control of docked sticker n (1-based note sticker number),
    // null when that sticker is not docked.
    QLabel* sticker(int n) const;
    // What a sticker's drag does (tests replace the drag and drop session).
    void setDragStarter(std::function<void(int n, const QImage& picture)> start) {
        startDrag_ = std::move(start);
    }
    void setNoteOpener(std::function<void()> open) { openNote_ = std::move(open); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    int numberOf(QObject* label) const;

    DocumentController& controller_;
    QVBoxLayout* layout_;
    std::vector<QLabel*> labels_; // index n - 1; hidden when sticker n is not docked
    std::vector<QImage> pictures_;
    std::function<void(int, const QImage&)> startDrag_;
    std::function<void()> openNote_;
    DragThreshold drag_;
    int pressed_ = 0; // the sticker last pressed
};

} // namespace veltar
