/*
 * Shows the note stickers that are docked as pictures in labels stacked vertically. refresh keeps
 * one label per sticker block of the note text and redraws every picture; it runs when the
 * document is replaced, when a note, layout or presentation change arrives, and when a picture is
 * ready. labels_ and pictures_ run in step at index n - 1 for sticker n. The event filter on each
 * label turns a left press followed by a move past the drag threshold into a drag that carries the
 * sticker number. It turns a double click into the note opener.
 */
#include "ui/panel/DockedStickers.h"

#include "document/Document.h"
#include "document/StickerTexts.h"
#include "plot/labels/StickerPicture.h"
#include "ui/ControlDrag.h"
#include "ui/controller/DocumentController.h"

#include <QDrag>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace veltar {

namespace {

// The drag is parented to the source widget. Its mime data names sticker n, and its hot spot is
// the picture's centre. exec blocks until the drop and offers only a move.
void DragSticker(QWidget* source, int n, const QImage& picture) {
    auto* drag = new QDrag(source);
    drag->setMimeData(DraggedControlData(DraggedControl::Sticker, n));
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::MoveAction);
}

} // namespace

DockedStickers::DockedStickers(DocumentController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), layout_(new QVBoxLayout(this)) {
    setAccessibleName(QStringLiteral("ステッカー"));
    layout_->setContentsMargins(2, 0, 2, 0);
    layout_->setSpacing(2);
    // The default drag starter; setDragStarter replaces it.
    startDrag_ = [this](int n, const QImage& picture) { DragSticker(this, n, picture); };
    connect(&controller_, &DocumentController::documentReplaced, this, &DockedStickers::refresh);
    connect(&controller_, &DocumentController::documentChanged, this, [this](Changes what) {
        if (what & (Change::Note | Change::Layout | Change::Presentation)) refresh();
    });
    connect(&controller_, &DocumentController::pictureReady, this, &DockedStickers::refresh);
    refresh();
}

// Returns null for n outside 1..label count and for a hidden label, which means the sticker is not
// docked.
QLabel* DockedStickers::sticker(int n) const {
    if (n < 1 || n > int(labels_.size())) return nullptr;
    QLabel* label = labels_[std::size_t(n - 1)];
    return label->isHidden() ? nullptr : label;
}

// Trims labels from the back, or appends new ones, until there is one per text block. Each new
// label is named with its 1-based number and filtered by this widget. pictures_ is rebuilt whole;
// an undocked sticker gets a null image, which hides its label. StickerPlaces is read at i + 1
// because sticker numbers start at 1. Example: three blocks with sticker 2 on the graph show
// labels 1 and 3 and hide label 2.
void DockedStickers::refresh() {
    const std::vector<TextLines> texts = StickerBlocks(TheDocument().NoteText);
    while (labels_.size() > texts.size()) {
        delete labels_.back();
        labels_.pop_back();
    }
    while (labels_.size() < texts.size()) {
        auto* label = new QLabel(this);
        label->setAccessibleName(QStringLiteral("ステッカー%1").arg(labels_.size() + 1));
        label->setCursor(Qt::OpenHandCursor);
        label->installEventFilter(this);
        layout_->addWidget(label);
        labels_.push_back(label);
    }
    pictures_.clear();
    const StickerDefaults& style = TheDocument().sticker;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool docked = TheDocument().StickerPlaces[i + 1].docked;
        pictures_.push_back(docked ? StickerPicture(texts[i], style) : QImage());
        QLabel* label = labels_[i];
        label->setVisible(!pictures_.back().isNull());
        if (!pictures_.back().isNull()) label->setPixmap(QPixmap::fromImage(pictures_.back()));
    }
    setVisible(!texts.empty());
}

// A linear search that returns 0 for any object that is not one of the labels, so the filter lets
// such events pass.
int DockedStickers::numberOf(QObject* label) const {
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i] == label) return int(i) + 1;
    return 0;
}

// A left press records the sticker and the start point and is consumed. A move starts the drag
// only for the sticker last pressed and only once the threshold is reached. A release resets the
// tracker but is passed on. A double click is consumed even when no note opener is set.
bool DockedStickers::eventFilter(QObject* watched, QEvent* event) {
    const int n = numberOf(watched);
    if (n == 0) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        pressed_ = n;
        drag_.press(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (pressed_ != n || !drag_.reached(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
            return false;
        startDrag_(n, pictures_[std::size_t(n - 1)]);
        return true;
    case QEvent::MouseButtonRelease:
        drag_.release();
        return false;
    case QEvent::MouseButtonDblClick:
        if (openNote_) openNote_();
        return true;
    default:
        return false;
    }
}

} // namespace veltar
