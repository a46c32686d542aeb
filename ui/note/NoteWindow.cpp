/*
 * Builds and runs the note window: four tab pages (sticker text with the controls for new
 * stickers' defaults, script text with its insertion menu, the table, the memo) over a row of "O
 * K", "適用" and "ｷｬﾝｾﾙ". The constructor builds the pages, fills them from the document and the
 * compiled scripts, restores the remembered geometry and page, and only then connects the edits to
 * the tab colouring. ApplyNote gathers the page lines and the sticker defaults into a NoteEdits,
 * hands them to the free ApplyNote, and then shows what that call left in them. OpenNoteWindow
 * keeps one window at a time through a static QPointer.
 */
#include "ui/note/NoteWindow.h"

#include "document/Document.h"
#include "script/Macro.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/StyleControls.h"
#include "ui/markup/TextMarkup.h"
#include "ui/note/NoteApply.h"
#include "ui/note/NoteEdit.h"
#include "ui/note/NotePages.h"
#include "ui/note/ScriptInsertMenu.h"
#include "ui/settings/StoredSettings.h"
#include "ui/settings/ToolWindowPlaces.h"
#include "ui/table/NoteTable.h"
#include "ui/table/TableGrid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace veltar {

namespace {

// Item index equals the sticker style number, since showStickerDefaults selects the item by
// defaults.style and stickerDefaults reads the index back as the style.
const char16_t* const kStyleCaptions[] = {u"非表示", u"文字だけ", u"枠", u"枠と背景", u"背景だけ"};
// The background colours of stickers by background number (0xBBGGRR).
constexpr std::int32_t kStickerBackgrounds[] = {0xFFFFFF, 0xE0FFFF, 0xFFFFE0, 0xF0F0FF};
// Offered heights only: the size list is editable, so any other whole number from 1 to 999 can be
// typed.
const int kFontHeights[] = {16, 18, 20, 22, 24, 27, 30, 33, 36, 40, 45, 50};

// With auto-default off, a focused button does not become the dialog's default, so Enter does not
// press it.
QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

// A caption and its control, the caption naming the control.
void AddLabelled(QHBoxLayout* row, const QString& caption, QWidget* control) {
    // The label's buddy lets its mnemonic move focus to the control, and the caption is also given
    // as the control's accessible name.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    control->setAccessibleName(caption);
    row->addWidget(label);
    row->addWidget(control);
}

// The outline is drawn with the painter's default pen, from 0 to 15 so that it stays inside the
// 16×16 pixmap.
QIcon Swatch(std::int32_t colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(ToQColor(colour));
    QPainter(&pixmap).drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// A non-empty stored family replaces only the family and keeps the size of the starting font; an
// empty one keeps the starting font unchanged.
QFont EditFont(const std::u16string& family, bool fixedPitch) {
    QFont font = fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    if (!family.empty()) font.setFamily(QString::fromStdU16String(family));
    return font;
}

// No wrapping, so each page line appears as exactly one screen line.
NoteEdit* NewEdit(const QString& name, QWidget* parent) {
    auto* edit = new NoteEdit(parent);
    edit->setAccessibleName(name);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    return edit;
}

// For a scroll area the requested position is in viewport coordinates, so it is mapped from the
// viewport, not from the edit.
void ShowMenuOnRightClick(QPlainTextEdit* edit, QMenu* menu) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, menu,
                     [edit, menu](QPoint at) { menu->exec(edit->viewport()->mapToGlobal(at)); });
}

// Cells are addressed from 1 to rows and 1 to cols inclusive; the first non-empty cell ends the
// search, and a table with no rows or columns gives false.
bool TableHoldsText(const TGTable& table) {
    for (int row = 1; row <= table.rows; ++row)
        for (int column = 1; column <= table.cols; ++column)
            if (!table.at(row, column).str.empty()) return true;
    return false;
}

QString MemoText(const TextLines& memo) {
    QStringList lines;
    for (const std::u16string& line : memo) lines << QString::fromStdU16String(line);
    return PageText(lines);
}

} // namespace

// The edits are filled before any textChanged connection exists, so filling does not trigger
// markFilledPages; the final call colours the tabs once. The tabs are added in the order of
// NotePage, which setPage and page rely on.
TdocForm::TdocForm(DocumentController& controller, QWidget* parent)
    : QDialog(parent, Qt::Tool), controller_(controller) {
    setWindowTitle(QStringLiteral("ノート"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->addTab(buildStickerPage(), QStringLiteral("ステッカー"));
    pages_->addTab(buildScriptPage(), QStringLiteral("スクリプト"));
    table_ = new NoteTable(controller_, pages_);
    pages_->addTab(table_, QStringLiteral("テーブル"));
    pages_->addTab(buildMemoPage(), QStringLiteral("メモ"));
    layout->addWidget(pages_);
    auto* bar = new QWidget(this);
    buildButtons(bar);
    layout->addWidget(bar);
    fillPages();

    const ToolWindowPlaces& places = RememberedToolWindows();
    if (places.note)
        setGeometry(KeptOnScreen(*places.note));
    else
        resize(640, 480);
    // setPage clamps the remembered number, so a stored 7 opens the memo page (index 3).
    setPage(NotePage(places.notePage));

    for (QPlainTextEdit* edit : {stickerEdit_, scriptEdit_, memoEdit_})
        connect(edit, &QPlainTextEdit::textChanged, this, &TdocForm::markFilledPages);
    connect(table_->grid(), &QTableWidget::itemChanged, this, &TdocForm::markFilledPages);
    // The window closes as soon as the controller reports that the document is closing, so it
    // never shows pages of a replaced document.
    connect(&controller_, &DocumentController::documentClosing, this, &QWidget::close);
    markFilledPages();
}

QWidget* TdocForm::buildStickerPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    style_ = new QComboBox(page);
    for (int s = 0; s <= kMaxStickerStyle; ++s) style_->addItem(QString::fromUtf16(kStyleCaptions[s]));
    AddLabelled(row, QStringLiteral("表示"), style_);
    background_ = new QComboBox(page);
    for (int b = 0; b <= kMaxStickerBGColour; ++b)
        background_->addItem(Swatch(kStickerBackgrounds[b]), QString::number(b));
    AddLabelled(row, QStringLiteral("背景色"), background_);
    textColour_ = new ColourButton(QStringLiteral("文字色"), page);
    textColour_->setAccessibleName(QStringLiteral("文字色"));
    row->addWidget(textColour_);
    size_ = new QComboBox(page);
    size_->setEditable(true);
    // The validator allows 1 to 999, but empty or partial text can still stand in the box, so
    // ApplyNote converts it with the last accepted height as fallback.
    size_->setValidator(new QIntValidator(1, 999, size_));
    for (const int height : kFontHeights) size_->addItem(QString::number(height));
    AddLabelled(row, QStringLiteral("字サイズ"), size_);
    row->addStretch(1);
    layout->addLayout(row);
    stickerEdit_ = NewEdit(QStringLiteral("ステッカー"), page);
    stickerEdit_->setFont(EditFont(StoredWindowState().SctickerEdit, false));
    // Right-clicking the sticker text shows the markup menu.
    ShowMenuOnRightClick(stickerEdit_, CreateMarkupMenu(stickerEdit_, this));
    layout->addWidget(stickerEdit_);
    return page;
}

QWidget* TdocForm::buildScriptPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    scriptEdit_ = NewEdit(QStringLiteral("スクリプト"), page);
    scriptEdit_->setFont(EditFont(StoredWindowState().ScriptEdit, true));
    // The "挿入" button and a right click in the script text open this same menu.
    insertMenu_ = CreateScriptInsertMenu(controller_, scriptEdit_, this);
    auto* insert = Button(QStringLiteral("挿入"), page);
    insert->setMenu(insertMenu_);
    auto* row = new QHBoxLayout;
    row->addWidget(insert);
    row->addStretch(1);
    layout->addLayout(row);
    ShowMenuOnRightClick(scriptEdit_, insertMenu_);
    layout->addWidget(scriptEdit_);
    return page;
}

QWidget* TdocForm::buildMemoPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    memoEdit_ = new QPlainTextEdit(page);
    memoEdit_->setAccessibleName(QStringLiteral("メモ"));
    layout->addWidget(memoEdit_);
    return page;
}

void TdocForm::buildButtons(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    ok_ = Button(QStringLiteral("O K"), bar);
    apply_ = Button(QStringLiteral("適用"), bar);
    cancel_ = Button(QStringLiteral("ｷｬﾝｾﾙ"), bar);
    row->addStretch(1);
    for (QPushButton* button : {ok_, apply_, cancel_}) row->addWidget(button);
    // "O K" accepts only when ApplyNote reports compiled scripts; otherwise the window stays open.
    // "適用" discards the result.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (ApplyNote()) accept();
    });
    connect(apply_, &QPushButton::clicked, this, &TdocForm::ApplyNote);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TdocForm::fillPages() {
    const Document& d = controller_.document();
    stickerEdit_->setPlainText(PageText(StickerPageLines(d.NoteText)));
    // The script page is rebuilt from the compiled script set, not from the script lines of
    // NoteText.
    scriptEdit_->setPlainText(PageText(ScriptPageLines(Macro())));
    memoEdit_->setPlainText(MemoText(d.SimpleMemo));
    showStickerDefaults(d.sticker);
}

void TdocForm::showStickerDefaults(const StickerDefaults& defaults) {
    style_->setCurrentIndex(defaults.style);
    background_->setCurrentIndex(defaults.backgroundColourNo);
    textColour_->setColour(defaults.colour);
    // Kept so that an unusable size text at the next apply falls back to this height.
    mlHeight = defaults.StickerFontHeight;
    size_->setCurrentText(QString::number(mlHeight));
}

StickerDefaults TdocForm::stickerDefaults() const {
    StickerDefaults defaults;
    // The combo indices are narrowed to bytes; they stay small because each item index equals a
    // style or background number.
    defaults.style = std::uint8_t(style_->currentIndex());
    defaults.backgroundColourNo = std::uint8_t(background_->currentIndex());
    defaults.colour = textColour_->colour();
    defaults.StickerFontHeight = mlHeight;
    return defaults;
}

bool TdocForm::ApplyNote() {
    // The size text is converted first and written back, so the box shows the height that was
    // actually applied.
    mlHeight = StickerFontHeightOf(size_->currentText(), mlHeight);
    size_->setCurrentText(QString::number(mlHeight));
    // Whether Alt is held is read at the moment of the click and passed along with the three pages
    // and the defaults.
    NoteEdits edits{PageLines(stickerEdit_->toPlainText()), PageLines(scriptEdit_->toPlainText()),
                    PageLines(memoEdit_->toPlainText()), stickerDefaults(),
                    QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)};
    // Qualified with the namespace because the member ApplyNote would otherwise hide the free
    // function.
    const bool compiled = veltar::ApplyNote(controller_, edits);
    // The applied call may rewrite edits.memo and edits.stickerPage. The sticker edit is reset
    // only when its text differs, because setPlainText clears the caret position and the edit's
    // undo history.
    if (edits.listExpansion) memoEdit_->setPlainText(PageText(edits.memo));
    const QString tidy = PageText(edits.stickerPage);
    if (tidy != stickerEdit_->toPlainText()) stickerEdit_->setPlainText(tidy);
    return compiled;
}

void TdocForm::setPage(NotePage page) {
    // Out-of-range page numbers are clamped to the first or last tab.
    pages_->setCurrentIndex(std::clamp(int(page), 0, pages_->count() - 1));
}

NotePage TdocForm::page() const {
    return NotePage(pages_->currentIndex());
}

void TdocForm::markFilledPages() {
    const bool filled[] = {!stickerEdit_->document()->isEmpty(), !scriptEdit_->document()->isEmpty(),
                           TableHoldsText(Doc().TableCells), !memoEdit_->document()->isEmpty()};
    const QColor plain = palette().color(QPalette::WindowText);
    for (int page = 0; page < pages_->count(); ++page)
        pages_->tabBar()->setTabTextColor(page, filled[page] ? QColor(Qt::blue) : plain);
}

// Remembers geometry and current page for the next opening, and puts the mouse back into normal
// mode.
void TdocForm::closeEvent(QCloseEvent* event) {
    ToolWindowPlaces& places = RememberedToolWindows();
    places.note = geometry();
    places.notePage = pages_->currentIndex();
    controller_.setMouseMode(MouseMode::Normal);
    QDialog::closeEvent(event);
}

TdocForm* OpenNoteWindow(DocumentController& controller, std::optional<NotePage> page, QWidget* parent) {
    // Becomes null once the window closed with WA_DeleteOnClose has been deleted.
    static QPointer<TdocForm> open;
    // A closed window may still wait for its deletion: it is not reused.
    if (!open || !open->isVisible()) {
        open = new TdocForm(controller, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Without a page, a new window keeps the page restored in its constructor and an open one
    // keeps its current page.
    if (page) open->setPage(*page);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

} // namespace veltar
