/*
 * Builds the context menu for caption and note edit boxes: the standard edit actions, then
 * submenus that wrap the selection in markup tag pairs. EditAccess hides the difference between
 * QLineEdit and QPlainTextEdit behind three callbacks, so AddTags and AddMarkup work with either.
 * Each command reads the selection and the text, computes the new text and caret with
 * WrapSelection, and writes both back through the box's own callback.
 */
#include "ui/markup/TextMarkup.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace veltar {

namespace {

// One menu entry: its caption and the strings placed before and after the selection. All three
// point to string literals, so a Tag owns nothing.
struct Tag {
    const char16_t* caption;
    const char16_t* open;
    const char16_t* close;
};

const Tag kColours[] = {{u"Blue", u"<Blue>", u"</Blue>"},    {u"Red", u"<Red>", u"</Red>"},
                        {u"Green", u"<Green>", u"</Green>"}, {u"Purple", u"<Purple>", u"</Purple>"},
                        {u"Syan", u"<Syan>", u"</Syan>"},    {u"Gray", u"<Gray>", u"</Gray>"},
                        {u"Black", u"<Black>", u"</Black>"}, {u"Any Color", u"<color=#000000>", u"</color>"}};
const Tag kSizes[] = {{u"大きく", u"<L>", u"</L>"},
                      {u"小さく", u"<S>", u"</S>"},
                      {u"上付き", u"<sup>", u"</sup>"},
                      {u"下付き", u"<sub>", u"</sub>"}};
// The last entry has an empty closing part, so only its opening tag is inserted before the
// selection.
const Tag kFaces[] = {{u"太字", u"<B>", u"</B>"},
                      {u"斜体", u"<I>", u"</I>"},
                      {u"下線", u"<U>", u"</U>"},
                      {u"上線", u"<Upper>", u"</Upper>"},
                      {u"シンボルフォント", u"<symbol>", u"</symbol>"},
                      {u"ベクトル", u"<Vec>", u"</Vec>"},
                      {u"分数", u"<frac>", u"</frac>"},
                      {u"初期化", u"<normal>", u""}};
// These four differ only in their opening prefix; all of them close with "}".
const Tag kFormulas[] = {
    {u"式", u"{", u"}"}, {u"式の値", u"!{", u"}"}, {u"式と値", u"!!{", u"}"}, {u"多項式", u"?{", u"}"}};

// What the menu needs of an edit box.
struct EditAccess {
    // selection fills start and end, which are equal when nothing is selected. text returns the
    // whole content, and set replaces the content and places the caret.
    std::function<void(int&, int&)> selection;
    std::function<QString()> text;
    std::function<void(const MarkupResult&)> set;
};

void AddTags(QMenu* menu, const QString& title, const Tag* tags, int count, const EditAccess& edit) {
    QMenu* sub = menu->addMenu(title);
    for (int i = 0; i < count; ++i) {
        // The tag and the callbacks are copied into each action's lambda, so they stay valid after
        // AddTags returns.
        const Tag tag = tags[i];
        sub->addAction(QString::fromUtf16(tag.caption), [edit, tag] {
            int start = 0, end = 0;
            edit.selection(start, end);
            edit.set(WrapSelection(edit.text(), start, end, QString::fromUtf16(tag.open),
                                   QString::fromUtf16(tag.close)));
        });
    }
}

void AddMarkup(QMenu* menu, const EditAccess& edit) {
    menu->addSeparator();
    AddTags(menu, QStringLiteral("文字色"), kColours, int(std::size(kColours)), edit);
    AddTags(menu, QStringLiteral("文字サイズ"), kSizes, int(std::size(kSizes)), edit);
    AddTags(menu, QStringLiteral("文字書式"), kFaces, int(std::size(kFaces)), edit);
    AddTags(menu, QStringLiteral("式と値"), kFormulas, int(std::size(kFormulas)), edit);
    // The page break has an empty closing part, so it is inserted before the selection.
    menu->addAction(QStringLiteral("改ページ"), [edit] {
        int start = 0, end = 0;
        edit.selection(start, end);
        edit.set(WrapSelection(edit.text(), start, end, QStringLiteral("~~~~~~~~\n"), QString()));
    });
}

} // namespace

MarkupResult WrapSelection(const QString& text, int start, int end, const QString& open,
                           const QString& close) {
    // Out-of-range positions are clamped, and end is never allowed before start, so a reversed
    // range becomes an empty one at start.
    start = std::clamp(start, 0, int(text.size()));
    end = std::clamp(end, start, int(text.size()));
    const QString selected = text.mid(start, end - start);
    const QString result = text.left(start) + open + selected + close + text.mid(end);
    // Example with text "ab", open "<B>" and close "</B>". For start=end=1 the result is
    // "a<B></B>b" with the caret at 1+3=4, between the halves. For [0,2) the result is "<B>ab</B>"
    // with the caret at 0+9=9, after the close.
    const int caret =
        selected.isEmpty() ? start + int(open.size()) : start + int((open + selected + close).size());
    return {result, caret};
}

QMenu* CreateMarkupMenu(QLineEdit* edit, QWidget* parent) {
    QMenu* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("元に戻す(&U)"), edit, &QLineEdit::undo);
    menu->addAction(QStringLiteral("切り取り(&T)"), edit, &QLineEdit::cut);
    menu->addAction(QStringLiteral("コピー(&C)"), edit, &QLineEdit::copy);
    menu->addAction(QStringLiteral("貼り付け(&P)"), edit, &QLineEdit::paste);
    AddMarkup(menu, {[edit](int& s, int& e) {
                         // Without a selection QLineEdit's selectionStart is -1, so the cursor
                         // position is used for both ends instead.
                         s = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                         e = edit->hasSelectedText() ? edit->selectionEnd() : s;
                     },
                     [edit] { return edit->text(); },
                     [edit](const MarkupResult& r) {
                         edit->setText(r.text);
                         edit->setCursorPosition(r.caret);
                     }});
    return menu;
}

QMenu* CreateMarkupMenu(QPlainTextEdit* edit, QWidget* parent) {
    QMenu* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("元に戻す(&U)"), edit, &QPlainTextEdit::undo);
    menu->addAction(QStringLiteral("切り取り(&T)"), edit, &QPlainTextEdit::cut);
    menu->addAction(QStringLiteral("コピー(&C)"), edit, &QPlainTextEdit::copy);
    menu->addAction(QStringLiteral("貼り付け(&P)"), edit, &QPlainTextEdit::paste);
    AddMarkup(menu, {[edit](int& s, int& e) {
                         const QTextCursor c = edit->textCursor();
                         // Without a selection both ends equal the cursor position, which gives
                         // the empty-range case.
                         s = c.selectionStart();
                         e = c.selectionEnd();
                     },
                     [edit] { return edit->toPlainText(); },
                     [edit](const MarkupResult& r) {
                         QTextCursor c = edit->textCursor();
                         // Replacing the whole document through a cursor keeps the change in the
                         // editor's undo stack; setPlainText would clear that stack.
                         c.select(QTextCursor::Document);
                         c.insertText(r.text); // one undo step in the edit box
                         // The caret is an index into the new plain text, which has just replaced
                         // everything.
                         c.setPosition(r.caret);
                         edit->setTextCursor(c);
                     }});
    return menu;
}

} // namespace veltar
