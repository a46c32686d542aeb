/*
 * Tests ShowMsg's modal message box without a person at the keyboard. Each test goes through
 * ShowAndAnswer, which queues a zero-delay timer before ShowMsg blocks; the timer fires inside the
 * box's own event loop, hands the open QMessageBox to a lambda that reads and then closes it, and
 * ShowAndAnswer returns ShowMsg's boolean. ButtonNamed and ButtonTexts find buttons by their
 * visible text. The parameterized suite checks the window title for each MsgKind. The last test
 * relies on state kept between calls, since where one box is closed decides where the next one
 * opens.
 */
#include "ui/ShowMsg.h"
#include "ui/tests/QtPrinting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace veltar {
namespace {

// Calls ShowMsg and, once its modal box is open, hands the box to `answer`,
// which must close it.
bool ShowAndAnswer(MsgKind kind, MsgButtons buttons, const std::function<void(QMessageBox&)>& answer) {
    // Captures by reference stay valid because ShowMsg does not return until `answer` has closed
    // the box, so this frame outlives the timer.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
    // The tests below show the result is true for the O K button or Return, and false for the
    // cancel button or Escape.
    return ShowMsg(QStringLiteral("今のデータを消去します"), kind, buttons);
}

// Returns the first button whose text equals `text`, or nullptr when none matches.
QAbstractButton* ButtonNamed(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text) return button;
    return nullptr;
}

// Sorted so the comparison does not depend on the order the box lists its buttons in; "O K" sorts
// before the half-width katakana label, which gives the order expected in CaptionTextAndButtons.
QStringList ButtonTexts(QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

// One row per MsgKind: the gtest name suffix and the expected window title.
struct KindRow {
    const char* name;
    MsgKind kind;
    QString caption;
};

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const KindRow& row, std::ostream* os) {
    *os << row.name;
}

class ShowMsgKind : public ::testing::TestWithParam<KindRow> {};

// Title, text and buttons are read inside the answer, while the box is still shown, and compared
// only after ShowMsg has returned.
TEST_P(ShowMsgKind, CaptionTextAndButtons) {
    QString caption, text;
    QStringList buttons;
    const bool result = ShowAndAnswer(GetParam().kind, MsgButtons::OkCancel, [&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        buttons = ButtonTexts(box);
        ButtonNamed(box, QStringLiteral("O K"))->click();
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(caption, GetParam().caption);
    EXPECT_EQ(text, QStringLiteral("今のデータを消去します"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("O K"), QStringLiteral("ｷｬﾝｾﾙ")}));
}

// The name generator gives test names such as Kinds/ShowMsgKind.CaptionTextAndButtons/Warning; row
// names must therefore be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Kinds, ShowMsgKind,
                         ::testing::Values(KindRow{"Warning", MsgKind::Warning, QStringLiteral("警告")},
                                           KindRow{"Error", MsgKind::Error, QStringLiteral("エラー")},
                                           KindRow{"Notice", MsgKind::Notice, QStringLiteral("お知らせ")}),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(ShowMsg, OkAloneHasOneButton) {
    QStringList buttons;
    const bool result = ShowAndAnswer(MsgKind::Notice, MsgButtons::Ok, [&](QMessageBox& box) {
        buttons = ButtonTexts(box);
        // With MsgButtons::Ok the box has exactly one button, so front() is the O K button.
        box.buttons().front()->click();
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("O K")});
}

// Both ways of refusing must give false: clicking the cancel button and pressing Escape.
TEST(ShowMsg, CancelAndEscAnswerFalse) {
    EXPECT_FALSE(ShowAndAnswer(MsgKind::Warning, MsgButtons::OkCancel,
                               [](QMessageBox& box) { ButtonNamed(box, QStringLiteral("ｷｬﾝｾﾙ"))->click(); }));
    EXPECT_FALSE(ShowAndAnswer(MsgKind::Warning, MsgButtons::OkCancel,
                               [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
}

// Return must trigger O K, so O K is the default button of an OK/Cancel box.
TEST(ShowMsg, EnterAnswersOk) {
    EXPECT_TRUE(ShowAndAnswer(MsgKind::Error, MsgButtons::OkCancel,
                              [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }));
}

// The second box has a different kind and button set, so the remembered position is shared across
// kinds rather than kept per kind.
TEST(ShowMsg, OpensWhereTheLastBoxWasClosed) {
    const QPoint moved(137, 91);
    ShowAndAnswer(MsgKind::Notice, MsgButtons::Ok, [&](QMessageBox& box) {
        box.move(moved);
        box.buttons().front()->click();
    });
    QPoint opened;
    ShowAndAnswer(MsgKind::Warning, MsgButtons::OkCancel, [&](QMessageBox& box) {
        opened = box.pos();
        box.buttons().front()->click();
    });
    EXPECT_EQ(opened, moved);
}

} // namespace
} // namespace veltar
