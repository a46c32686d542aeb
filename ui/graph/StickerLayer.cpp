/*
 * Keeps one label per note sticker over the paint box and mirrors the document's sticker places.
 * rebuild makes labels from the note text; refresh remakes the pictures after each drawing and
 * calls place, which shows and clamps each label. Mouse handlers on the labels call pressAt,
 * moveTo and releaseAt. These write positions or the docked flag back through controller_.apply.
 * Drops of docked stickers arrive through the paint box's event filter.
 */
#include "ui/graph/StickerLayer.h"

#include "document/Document.h"
#include "document/StickerTexts.h"
#include "plot/labels/StickerPicture.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/ControlDrag.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace veltar {

namespace {

// A sticker's control: its picture, and the mouse handed to the layer.
class StickerLabel : public QLabel {
public:
    // Positions are mapped to the parent, so the layer always works in paint box coordinates.
    StickerLabel(StickerLayer& layer, int n, QWidget* parent) : QLabel(parent), layer_(layer), n_(n) {
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::OpenHandCursor);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) layer_.pressAt(n_, mapToParent(e->position().toPoint()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) layer_.moveTo(n_, mapToParent(e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) layer_.releaseAt(n_);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { layer_.editNote(); }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu menu(this);
        layer_.addMenuEntries(menu);
        menu.exec(e->globalPos());
    }

private:
    StickerLayer& layer_;
    int n_;
};

const QString kDeleteAll = QStringLiteral("すべてのステッカーを消去しますよ");

} // namespace

QPoint ClampSticker(QPoint topLeft, QSize size, QSize area) {
    // min comes before max, so a sticker wider than the area ends at 0. For example, x 390, width
    // 50 and area 400 give min(390, 350) = 350.
    const int x = std::max(0, std::min(topLeft.x(), area.width() - size.width()));
    const int y = std::max(0, std::min(topLeft.y(), area.height() - size.height()));
    return {x, y};
}

bool CentreOutside(QPoint topLeft, QSize size, QSize area) {
    // Integer halves: a 41×21 sticker at (0,0) has its centre at (20,10).
    const QPoint centre = topLeft + QPoint(size.width() / 2, size.height() / 2);
    return !QRect(QPoint(0, 0), area).contains(centre);
}

StickerLayer::StickerLayer(DocumentController& controller, QWidget& paintBox)
    : controller_(controller), paintBox_(paintBox) {
    connect(&controller_, &DocumentController::documentReplaced, this, &StickerLayer::rebuild);
    connect(&controller_, &DocumentController::documentChanged, this, [this](Changes what) {
        if (what.testFlag(Change::Note) || what.testFlag(Change::Presentation)) rebuild();
    });
    connect(&controller_, &DocumentController::pictureReady, this, &StickerLayer::refresh);
    paintBox_.setAcceptDrops(true);
    paintBox_.installEventFilter(this);
    rebuild();
}

bool StickerLayer::eventFilter(QObject* watched, QEvent* event) {
    QDropEvent* drop = watched == &paintBox_ ? AsDragOrDrop(event) : nullptr;
    const int n = drop ? DraggedNumber(drop->mimeData(), DraggedControl::Sticker) : 0;
    // Only drag and drop events on the paint box that carry a valid sticker number are taken;
    // anything else passes on.
    if (n < 1 || n > count()) return false;
    if (event->type() == QEvent::Drop) dropAt(n, drop->position().toPoint());
    // Drag-enter and drag-move are accepted as well, so the drop is allowed to happen.
    drop->acceptProposedAction();
    return true;
}

QSize StickerLayer::area() const {
    const ScaleT& plane = controller_.plane();
    // The drawing area is the plane's VHigh on each axis.
    return {plane.x.VHigh, plane.y.VHigh};
}

QLabel* StickerLayer::makeLabel(int n) {
    return new StickerLabel(*this, n, &paintBox_);
}

QLabel* StickerLayer::sticker(int n) const {
    if (n < 1 || n > count()) return nullptr;
    QLabel* label = labels_[std::size_t(n - 1)];
    return label->isHidden() ? nullptr : label;
}

void StickerLayer::rebuild() {
    texts_ = StickerBlocks(TheDocument().NoteText);
    // deleteLater defers deletion to the event loop, so a label whose own handler led here is not
    // destroyed during that handler.
    for (QLabel* label : labels_) label->deleteLater();
    labels_.clear();
    for (int n = 1; n <= count(); ++n) {
        QLabel* label = makeLabel(n);
        label->setAccessibleName(QStringLiteral("ステッカー%1").arg(n));
        labels_.push_back(label);
    }
    refresh();
}

void StickerLayer::refresh() {
    const StickerDefaults& style = TheDocument().sticker;
    // Pictures are remade on every refresh so values in the sticker texts stay current.
    pictures_.clear();
    for (int n = 1; n <= count(); ++n) {
        pictures_.push_back(StickerPicture(texts_[std::size_t(n - 1)], style));
        QLabel* label = labels_[std::size_t(n - 1)];
        const QImage& picture = pictures_.back();
        label->setPixmap(QPixmap::fromImage(picture));
        label->resize(picture.size());
        place(n);
    }
}

void StickerLayer::place(int n) {
    QLabel* label = labels_[std::size_t(n - 1)];
    // StickerPlaces is indexed by the 1-based sticker number, while labels_ and pictures_ use n -
    // 1.
    const StickerPlace& at = TheDocument().StickerPlaces[std::size_t(n)];
    // A hidden layer, a docked place or a null picture all leave the label hidden.
    const bool onGraph = shown_ && !at.docked && !pictures_[std::size_t(n - 1)].isNull();
    label->setVisible(onGraph);
    if (!onGraph) return;
    label->move(ClampSticker({at.left, at.top}, label->size(), area()));
    label->raise();
}

void StickerLayer::setShown(bool shown) {
    shown_ = shown;
    for (int n = 1; n <= count(); ++n) place(n);
}

void StickerLayer::pressAt(int n, QPoint pos) {
    // The grab offset keeps the sticker under the pointer at the same spot while it moves.
    grab_ = pos - labels_[std::size_t(n - 1)]->pos();
    labels_[std::size_t(n - 1)]->setCursor(Qt::ClosedHandCursor);
}

void StickerLayer::moveTo(int n, QPoint pos) {
    QLabel* label = labels_[std::size_t(n - 1)];
    if (label->isHidden()) return;
    const QPoint topLeft = pos - grab_;
    if (CentreOutside(topLeft, label->size(), area())) {
        // Out of the drawing area the sticker goes to the data panel's notes group.
        controller_.apply(Change::Layout, [n](ChangeTracking&) {
            // A docked sticker's label is hidden, so later moves and the release return early.
            TheDocument().StickerPlaces[std::size_t(n)].docked = true;
            return true;
        });
        label->hide();
        return;
    }
    label->move(ClampSticker(topLeft, label->size(), area()));
}

void StickerLayer::releaseAt(int n) {
    QLabel* label = labels_[std::size_t(n - 1)];
    label->setCursor(Qt::OpenHandCursor);
    if (label->isHidden()) return;
    const QPoint at = label->pos();
    controller_.apply(Change::Layout, [n, at](ChangeTracking&) {
        StickerPlace& place = TheDocument().StickerPlaces[std::size_t(n)];
        // The comma operator sets both fields in one statement.
        place.left = at.x(), place.top = at.y();
        return true;
    });
}

void StickerLayer::dropAt(int n, QPoint pos) {
    const QSize size = pictures_[std::size_t(n - 1)].size();
    // Centred on the drop point: pos (100,80) with size 40×20 gives (80,70) before clamping.
    const QPoint at = ClampSticker(pos - QPoint(size.width() / 2, size.height() / 2), size, area());
    controller_.apply(Change::Layout, [n, at](ChangeTracking&) {
        StickerPlace& place = TheDocument().StickerPlaces[std::size_t(n)];
        // Docked is cleared, so place shows the label again.
        place = {at.x(), at.y(), false};
        return true;
    });
    place(n);
}

void StickerLayer::deleteAll() {
    // Asks for confirmation only when ShowProperty is set; cancelling leaves the note unchanged.
    if (TheDocument().options.ShowProperty && !ShowMsg(kDeleteAll, MsgKind::Warning, MsgButtons::OkCancel))
        return;
    controller_.commit(Change::Note, [](ChangeTracking&) {
        Document& d = TheDocument();
        // Only the ScriptPart of the note text is kept, which removes the sticker blocks as one
        // committed change.
        d.NoteText = ScriptPart(d.NoteText);
        return true;
    });
}

void StickerLayer::addMenuEntries(QMenu& menu) {
    menu.addAction(QStringLiteral("ノートの編集"), this, &StickerLayer::editNote);
    if (count() == 0) return;
    if (shown_)
        menu.addAction(QStringLiteral("ステッカーの非表示"), this, [this] { setShown(false); });
    else
        menu.addAction(QStringLiteral("ステッカーを表示"), this, [this] {
            // Refreshing after showing places the labels again with current pictures.
            setShown(true);
            refresh();
        });
    menu.addAction(QStringLiteral("ステッカーの削除"), this, &StickerLayer::deleteAll);
}

void StickerLayer::draw(QPainter& painter) const {
    const int factor = Plot().ResolutionFactor;
    for (int n = 1; n <= count(); ++n) {
        const QLabel* label = labels_[std::size_t(n - 1)];
        if (label->isHidden()) continue;
        const QImage& picture = pictures_[std::size_t(n - 1)];
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Positions and sizes scale by ResolutionFactor: with factor 2, a label at (10,20) of
        // 30×15 is drawn at (20,40) as 60×30.
        painter.drawImage(QRect(label->pos() * factor, picture.size() * factor), picture);
        painter.restore();
    }
}

} // namespace veltar
