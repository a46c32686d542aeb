// The text markup menu of caption and note edit boxes.
#include "ui/markup/TextMarkup.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace veltar {
namespace {

struct WrapRow {
    const char* name;
    // The selection's start and end in "ab cd", the expected text, and where the caret ends up.
    int start, end;
    const char16_t* expected;
    int caret;
};

class WrapSelectionTest : public ::testing::TestWithParam<WrapRow> {};

// With nothing selected the caret sits inside the empty pair: 2 + 3 = 5. A selection is wrapped
// and the caret goes after the closing tag: 3 + 3 + 2 + 4 = 12. Positions past the end are clamped
// to 5, so the caret ends at 5 + 3 = 8.
TEST_P(WrapSelectionTest, WrapsOrInsertsThePair) {
    const MarkupResult r = WrapSelection(QStringLiteral("ab cd"), GetParam().start, GetParam().end,
                                         QStringLiteral("<L>"), QStringLiteral("</L>"));
    EXPECT_EQ(r.text, QString::fromUtf16(GetParam().expected));
    EXPECT_EQ(r.caret, GetParam().caret);
}

INSTANTIATE_TEST_SUITE_P(Rows, WrapSelectionTest,
                         ::testing::Values(WrapRow{"NothingSelectedCaretInside", 2, 2, u"ab<L></L> cd", 5},
                                           WrapRow{"SelectionWrapped", 3, 5, u"ab <L>cd</L>", 12},
                                           WrapRow{"AtTheStart", 0, 0, u"<L></L>ab cd", 3},
                                           WrapRow{"BeyondTheEndClamped", 9, 12, u"ab cd<L></L>", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Searches the submenus whose title is `sub` for an action whose text is `entry`; returns nullptr
// when none matches.
QAction* Entry(QMenu* menu, const QString& sub, const QString& entry) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == sub)
            for (QAction* e : a->menu()->actions())
                if (e->text() == entry) return e;
    return nullptr;
}

TEST(TextMarkupMenu, LargeWithNothingSelectedLeavesTheCaretInsideThePair) {
    QLineEdit caption(QStringLiteral("y="));
    caption.setCursorPosition(2);
    QMenu* menu = CreateMarkupMenu(&caption, &caption);
    QAction* large = Entry(menu, QStringLiteral("文字サイズ"), QStringLiteral("大きく"));
    ASSERT_NE(large, nullptr);
    large->trigger();
    EXPECT_EQ(caption.text(), QStringLiteral("y=<L></L>"));
    // The caret lands between "<L>" and "</L>": 2 + 3 = 5.
    EXPECT_EQ(caption.cursorPosition(), 5);

    QPlainTextEdit note(QStringLiteral("a value"));
    QTextCursor c = note.textCursor();
    c.setPosition(2);
    c.setPosition(7, QTextCursor::KeepAnchor);
    note.setTextCursor(c);
    QMenu* noteMenu = CreateMarkupMenu(&note, &note);
    // The selection 2–7 is the word "value", which ends up wrapped as "!{value}".
    Entry(noteMenu, QStringLiteral("式と値"), QStringLiteral("式の値"))->trigger();
    EXPECT_EQ(note.toPlainText(), QStringLiteral("a !{value}"));
    // Besides the markup submenus, a note's menu also carries the usual edit entries and a page
    // break at its top level.
    for (const char* caption : {"元に戻す(&U)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "改ページ"}) {
        const auto actions = noteMenu->actions();
        EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&](QAction* a) {
            return a->text() == QString::fromUtf8(caption);
        })) << caption;
    }
}

} // namespace
} // namespace veltar
