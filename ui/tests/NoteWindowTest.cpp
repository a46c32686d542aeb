// The note window as a user drives it: a script typed and applied becomes a
// script button and the note text, one undo step per "適用"; a script that
// does not compile keeps the window open and the previous scripts in force;
// the insertion menu and the sticker page's rules; the menu entry opens it.
#include "ui/note/NoteWindow.h"
#include "document/UndoRing.h"
#include "script/Macro.h"
#include "ui/note/NoteApply.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptButtons.h"
#include "ui/script/ScriptSession.h"
#include "ui/tests/ControllerFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace veltar {
namespace {

// Drives the note window TdocForm as a user would, with keystrokes and clicks, then checks the
// document's note text, memo and sticker settings, the undo ring and the script buttons. The
// fixture clears the global Macro, then builds a HeadlessScriptHost that writes messages to
// messages_, a ScriptSession on that host, and ScriptButtons on the session. TearDown destroys
// them in reverse order before clearing Macro again. Compile errors are read back from messages_.
// buttonCaptions lists the visible buttons, and Entry searches the insertion menu and its submenus
// depth first for a caption.
class NoteWindowTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        SetUpPlane(200, 150, 5);
        Macro().init();
        // Each object is built on the previous one (host on the stream, session on the host,
        // buttons on the session), which fixes this order.
        host_.emplace(controller(), messages_);
        session_.emplace(controller(), *host_);
        buttons_.emplace(*session_);
    }
    void TearDown() override {
        // Destruction runs in reverse, so each object goes before the one it was built on.
        buttons_.reset();
        session_.reset();
        host_.reset();
        Macro().init();
    }

    // Replaces the edit's text by typing `text`, line by line.
    static void Type(QPlainTextEdit* edit, const QString& text) {
        // Typing key by key runs the edit's own key handling, so Return and Tab behave as they do
        // for a user.
        edit->setFocus();
        edit->clear();
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Return goes between lines, not after the last one, so the text gets no trailing
            // empty line.
            if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
    }

    QStringList buttonCaptions() const {
        QStringList captions;
        for (QPushButton* button : buttons_->buttons())
            if (!button->isHidden()) captions << button->text();
        return captions;
    }

    static QAction* Entry(QMenu* menu, const QString& caption) {
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) return action;
            // Submenus are searched recursively, and the first matching caption wins.
            if (action->menu())
                if (QAction* found = Entry(action->menu(), caption)) return found;
        }
        return nullptr;
    }

    std::ostringstream messages_;
    std::optional<HeadlessScriptHost> host_;
    std::optional<ScriptSession> session_;
    std::optional<ScriptButtons> buttons_;
};

TEST_F(NoteWindowTest, AnAppliedScriptBecomesAButtonAndTheNoteText) {
    TdocForm note(controller());
    note.show();
    note.setPage(NotePage::Scripts);
    // The "// move" comment line gives the block its button caption.
    Type(note.scriptEdit(), QStringLiteral("// move\na := a+1\nDraw"));
    const int recorded = UndoRing().lastpt();
    QTest::mouseClick(note.applyButton(), Qt::LeftButton);

    // Each applied script line is stored in the note text with a # prefix.
    EXPECT_EQ(controller().document().NoteText, (TextLines{u"#// move", u"#a := a+1", u"#Draw"}));
    EXPECT_EQ(buttonCaptions(), QStringList{QStringLiteral("move")});
    // One click of 適用 adds exactly one undo snapshot.
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1) << "one undo snapshot per apply";
    EXPECT_TRUE(controller().isModified());
    EXPECT_TRUE(note.isVisible()) << "適用 leaves the window open";

    // The button runs the block: the parameter moves.
    const Extended before = Doc().Prm(1).Value;
    // Pressing the button runs the compiled block, so a := a+1 raises parameter 1 by one.
    QTest::mouseClick(buttons_->buttons().front(), Qt::LeftButton);
    EXPECT_EQ(Doc().Prm(1).Value, before + 1);

    QTest::mouseClick(note.okButton(), Qt::LeftButton);
    EXPECT_FALSE(note.isVisible()) << "O K closes the window";
}

TEST_F(NoteWindowTest, ABrokenScriptKeepsTheWindowOpenAndTheOldScripts) {
    TdocForm note(controller());
    note.show();
    Type(note.scriptEdit(), QStringLiteral("// move\nInc(a)"));
    QTest::mouseClick(note.applyButton(), Qt::LeftButton);
    ASSERT_EQ(buttonCaptions(), QStringList{QStringLiteral("move")});
    const TextLines applied = controller().document().NoteText;

    // "Next" without a matching For does not compile, so O K must leave the window open.
    Type(note.scriptEdit(), QStringLiteral("// jump\nNext"));
    Type(note.memoEdit(), QStringLiteral("memo line"));
    QTest::mouseClick(note.okButton(), Qt::LeftButton);

    EXPECT_TRUE(note.isVisible()) << "the window stays open";
    // The compile error is looked for in the host's message stream; the whole stream is printed on
    // failure.
    EXPECT_NE(messages_.str().find("For と Next が対応していない"), std::string::npos) << messages_.str();
    EXPECT_EQ(controller().document().NoteText, applied);
    EXPECT_EQ(buttonCaptions(), QStringList{QStringLiteral("move")}) << "the previous scripts still run";
    // The earlier block is still present and compiled.
    ASSERT_EQ(Macro().count(), 1);
    EXPECT_TRUE(Macro().block[0].compiled);
    // The memo is applied even though the scripts were refused.
    EXPECT_EQ(controller().document().SimpleMemo, TextLines{u"memo line"}) << "the memo is applied anyway";
    note.close();
}

TEST_F(NoteWindowTest, WithAltTheMemoListsTheExpandedLines) {
    NoteEdits edits;
    edits.scriptPage = QStringList{QStringLiteral("// up"), QStringLiteral("Inc(a)")};
    edits.memo = QStringList{QStringLiteral("replaced")};
    edits.listExpansion = true;
    // ApplyNote is called without any window. With listExpansion set, the memo is replaced by the
    // expanded script lines, which is how Inc(a) shows up as "a := (a)+(1) // 1".
    ASSERT_TRUE(ApplyNote(controller(), edits));
    EXPECT_TRUE(edits.memo.contains(QStringLiteral("a := (a)+(1) // 1")))
        << edits.memo.join(u'|').toStdString();
    // The document's memo ends up with as many lines as the memo ApplyNote returned.
    EXPECT_EQ(controller().document().SimpleMemo.size(), std::size_t(edits.memo.size()));
}

TEST_F(NoteWindowTest, StickerPageRulesAndDefaults) {
    TdocForm note(controller());
    note.show();
    // Two empty lines become a separator, and the trailing empty lines are dropped. The leading #
    // of the sticker line gets a space in the note text but is shown without it in the edit.
    Type(note.stickerEdit(), QStringLiteral("#1 first\n\n\nsecond\n\n"));
    note.styleList()->setCurrentIndex(2);
    // A size of "3" is refused, so both the document and the list fall back to 24.
    note.sizeList()->setCurrentText(QStringLiteral("3"));
    QTest::mouseClick(note.applyButton(), Qt::LeftButton);

    EXPECT_EQ(controller().document().NoteText, (TextLines{u" #1 first", u"~~~~~~~~", u"second"}));
    EXPECT_EQ(note.stickerEdit()->toPlainText(), QStringLiteral("#1 first\n~~~~~~~~\nsecond"));
    EXPECT_EQ(controller().document().sticker.style, 2);
    EXPECT_EQ(controller().document().sticker.StickerFontHeight, 24) << "a size of 4 or less is refused";
    EXPECT_EQ(note.sizeList()->currentText(), QStringLiteral("24"));
    note.close();
}

TEST_F(NoteWindowTest, TheInsertionMenuWritesScriptLines) {
    TdocForm note(controller());
    note.show();
    note.scriptEdit()->clear();
    QAction* block = Entry(note.insertMenu(), QStringLiteral("If then / endif"));
    ASSERT_NE(block, nullptr);
    block->trigger();
    // The inserted block ends with a newline, which the split shows as a final empty entry.
    EXPECT_EQ(note.scriptEdit()->toPlainText().split(u'\n'),
              (QStringList{QStringLiteral("If  then  "), QString(), QStringLiteral("endif"), QString()}));
    note.scriptEdit()->clear();
    QAction* assignment = Entry(note.insertMenu(), QStringLiteral("<要素> := <式>"));
    ASSERT_NE(assignment, nullptr);
    assignment->trigger();
    EXPECT_EQ(note.scriptEdit()->toPlainText(), QStringLiteral(" := \n"));
    // Tab in the script edit inserts four spaces instead of moving the focus.
    QTest::keyClick(note.scriptEdit(), Qt::Key_Tab);
    EXPECT_TRUE(note.scriptEdit()->toPlainText().endsWith(QStringLiteral("\n    ")));
    note.close();
}

TEST_F(NoteWindowTest, OpensWithTheDocumentsTextsAndCancelAppliesNothing) {
    TheDocument().NoteText = {u"sticker", u"#Inc(a) // up"};
    TheDocument().SimpleMemo = {u"remember"};
    // The note text is compiled directly, so the window opens with scripts already in force.
    ASSERT_TRUE(controller().compileScripts(TheDocument().NoteText));
    TdocForm* note = OpenNoteWindow(controller(), NotePage::Memo);
    EXPECT_EQ(note->page(), NotePage::Memo);
    EXPECT_EQ(note->stickerEdit()->toPlainText(), QStringLiteral("sticker"));
    EXPECT_EQ(note->scriptEdit()->toPlainText(), QStringLiteral("Inc(a) // up"));
    EXPECT_EQ(note->memoEdit()->toPlainText(), QStringLiteral("remember"));
    // While a window is open, OpenNoteWindow returns that same window instead of making a second
    // one.
    EXPECT_EQ(OpenNoteWindow(controller()), note) << "one note window at a time";
    Type(note->memoEdit(), QStringLiteral("changed"));
    // Cancel discards the typed memo change.
    QTest::mouseClick(note->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(controller().document().SimpleMemo, TextLines{u"remember"});
    EXPECT_NE(OpenNoteWindow(controller()), note) << "a closed window is not opened again";
    // Pending deferred deletions are processed here, so closed note windows are destroyed within
    // the test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenNoteWindow(controller())->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(NoteWindowTest, EveryControlCarriesAName) {
    TdocForm note(controller());
    note.show();
    for (int page = 0; page < note.pages()->count(); ++page) {
        // Each page is made current in turn, so its controls become visible and get checked.
        note.pages()->setCurrentIndex(page);
        for (QWidget* control : note.findChildren<QWidget*>()) {
            // Buttons, text edits, combo boxes and stand-alone line edits must carry an accessible
            // name; a line edit inside a combo box is left out.
            const bool named =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                qobject_cast<QComboBox*>(control) ||
                (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parent()));
            if (named && control->isVisible())
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    note.close();
}

} // namespace
} // namespace veltar
