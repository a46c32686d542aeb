// The connected-figure dialog: letters typed are filtered and drawn at once,
// the type follows their number, OK's refusals, the default segment style
// with its arc style, cancel's backup, the caption presets, and the window
// picking vertices from the graph window.
#include "document/HistoryCommands.h"
#include "document/UndoRing.h"
#include "plot/figures/FigureList.h"
#include "ui/dialogs/PntProperty.h"
#include "ui/dialogs/SegProperty.h"
#include "ui/tests/ControllerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Point slots; figure vertices store these numbers, so vertex[2] == C means the third vertex is
// point C.
constexpr int A = 8, B = 9, C = 10, D = 11, H = 15;

class FigureDialogTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        SetUpPlane(200, 200, 5);
        Point(A, PointKind::Point, u"(-3,-3)");
        Point(B, PointKind::Point, u"(3,-3)");
        Point(C, PointKind::Point, u"(0,3)");
        Point(D, PointKind::Point, u"(3,3)");
        Point(H, PointKind::HorizontalLine, u"2"); // a horizontal line y = 2
    }
    // The document's figure list: lastno is the count in use, and Data is indexed from 1.
    static TSegmentData& Figures() { return TheDocument().Segments; }

    QImage picture() {
        // Redraws first, so the picture shows the latest live edits.
        controller().redrawNow(true);
        return controller().plane().GraphLayers[0];
    }
};

TEST_F(FigureDialogTest, TypingIsFilteredAndFitsTheType) {
    // valid is false only when the model refuses to start, as with a full list.
    FigureDialogModel model(controller());
    ASSERT_TRUE(model.valid());
    struct Row {
        const char* typed;
        FigureType type; // set before typing
        const char* kept;
        FigureType typeAfter;
    } rows[] = {
        {"AA", FigureType::Segment, "A", FigureType::Segment},
        {"AB", FigureType::Polygon, "AB", FigureType::Segment},
        {"ABC", FigureType::Segment, "ABC", FigureType::Polyline},
        {"ABCD", FigureType::Angle, "ABCD", FigureType::Polyline},
        {"ABC", FigureType::Angle, "ABC", FigureType::Angle},
        {"AZB", FigureType::Segment, "AB", FigureType::Segment},
        {"aH", FigureType::Segment, "aH", FigureType::Segment},
        {"AHB", FigureType::Polygon, "AB", FigureType::Segment},
        {"Ax", FigureType::Segment, "Ax", FigureType::Segment},
        {"ABx", FigureType::Polygon, "AB", FigureType::Segment},
        {"", FigureType::Segment, "", FigureType::None},
    };
    // The type is set before the letters, and typeAfter is what the letters leave: two letters
    // force Segment, three turn Segment into Polyline, four turn Angle into Polyline, and none
    // give None.
    for (const Row& row : rows) {
        model.setType(row.type);
        model.setLetters(QString::fromUtf8(row.typed), int(qstrlen(row.typed)));
        // The kept letters trace the filter: a repeated A is dropped, Z names no point and is
        // dropped, and H and x stay in a two-letter figure but are dropped from AHB and ABx.
        EXPECT_EQ(model.letters(), QString::fromUtf8(row.kept)) << row.typed;
        EXPECT_EQ(model.copy().SegType, row.typeAfter) << row.typed;
    }
}

TEST_F(FigureDialogTest, LettersAreDrawnAtOnceAndOkRecordsOnce) {
    // Records the document as opened, so the only new record below is the one OK makes.
    PushUndo(); // the document as opened
    const int recorded = UndoRing().lastpt();
    TheDocument().DefaultSegStyle = {0x0000FF, 2, 1, 3};
    FigureDialogModel model(controller());
    // The new figure takes its style from the default, so its Lstyle2 starts at 3.
    EXPECT_EQ(model.copy().Lstyle2, 3);
    // Making the model already adds figure 1 to the list.
    EXPECT_EQ(Figures().lastno, 1);
    model.setLetters(QStringLiteral("ABC"), 3);
    model.setType(FigureType::Polygon);
    model.editStyle([](Tsegment& s) { s.Lwidth = 4; });
    // Letters, type and style reach the figure at once and are drawn, yet nothing is recorded
    // before OK.
    EXPECT_EQ(Figures().Data[1].vertex[2], C);
    EXPECT_EQ(Figures().Data[1].SegType, FigureType::Polygon);
    // The polygon's edge A-B runs along y = -3 (view row 159 or 160).
    EXPECT_GT(DarkInColumn(picture(), 100, 156, 163), 0);
    EXPECT_EQ(UndoRing().lastpt(), recorded);

    // OK records once and carries the width 4 into the default style, while the default keeps
    // Lstyle2 at 3.
    const FigureDialogModel::Outcome outcome = model.ok();
    ASSERT_TRUE(outcome.committed);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
    EXPECT_EQ(TheDocument().DefaultSegStyle.Lwidth, 4);
    EXPECT_EQ(TheDocument().DefaultSegStyle.Lstyle2, 3);
    EXPECT_EQ(Figures().Data[1].Lstyle2, 1); // the style the dialog does not show for a polygon
    EXPECT_EQ(NewSegment(TheDocument().DefaultSegStyle).Lstyle2, 3);
    // Undo returns to the opened document, which has no figure.
    controller().undo();
    EXPECT_EQ(TheDocument().Segments.lastno, 0);
}

TEST_F(FigureDialogTest, OkRefusesBadVerticesAndKeepsTheDialog) {
    FigureDialogModel angle(controller());
    angle.setLetters(QStringLiteral("ABC"), 3);
    angle.setType(FigureType::Angle);
    // Typing is filtered; the confirmation still checks the letters stored
    // before a point became a line.
    Doc().Pnt[B].kind = PointKind::HorizontalLine;
    // B was turned into a line only after its letter was accepted, so only OK's own check catches
    // it.
    const FigureDialogModel::Outcome outcome = angle.ok();
    EXPECT_FALSE(outcome.closes);
    EXPECT_FALSE(outcome.message.isEmpty());
    // B is restored before cancel, so the list is left as it was, with no figure.
    Doc().Pnt[B].kind = PointKind::Point;
    angle.cancel();
    EXPECT_EQ(Figures().lastno, 0);
}

TEST_F(FigureDialogTest, CancelPutsTheBackupBackAndFewLettersDelete) {
    // An existing blue segment A-B as figure 1.
    Figures().lastno = 1;
    Figures().Data[1] = NewSegment(TheDocument().DefaultSegStyle);
    Figures().Data[1].vertex = {A, B};
    Figures().Data[1].Colorno = kBlue;
    {
        // Opening the model on figure 1 loads its letters; the block ends before the next model is
        // made.
        FigureDialogModel model(controller(), 1);
        EXPECT_EQ(model.letters(), QStringLiteral("AB"));
        model.setLetters(QStringLiteral("ABD"), 3);
        model.editStyle([](Tsegment& s) { s.Colorno = 0x00FF00; });
        EXPECT_EQ(Figures().Data[1].vertex[2], D);
        // Cancel puts the backup back: no third vertex and the blue colour.
        model.cancel();
        EXPECT_EQ(Figures().Data[1].vertex[2], 0);
        EXPECT_EQ(Figures().Data[1].Colorno, kBlue);
    }
    const int recorded = UndoRing().lastpt();
    FigureDialogModel emptied(controller(), 1);
    // One letter is too few for a figure, so OK deletes it, as one undo record.
    emptied.setLetters(QStringLiteral("A"), 1);
    ASSERT_TRUE(emptied.ok().committed);
    EXPECT_EQ(Figures().lastno, 0);
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
}

TEST_F(FigureDialogTest, CaptionPresets) {
    struct Row {
        const char16_t* letters;
        FigureType type;
        const char* first;
    } rows[] = {
        {u"AB", FigureType::Segment, "!{len(A,B)|3}//長さ"},
        {u"Ax", FigureType::Segment, "!{len(A,(A.x,0))|3}//長さ"},
        {u"AH", FigureType::Segment, "!{len(A,(A.x,H.y))|3}//長さ"},
        {u"ABC", FigureType::Angle, "!{[arg(A,B,C)]|3}//角度"},
        {u"ABC", FigureType::Polygon, "!{areaS(A,B,C)|3}//符号付き面積"},
    };
    // Only each row's first preset is checked: a lower-case x as second letter stands for (A.x,0),
    // and the line H for (A.x,H.y).
    for (const Row& row : rows) {
        const QStringList presets = FigureCaptionPresets(row.letters, row.type);
        ASSERT_FALSE(presets.isEmpty()) << row.first;
        EXPECT_EQ(presets.first(), QString::fromUtf8(row.first));
    }
    const QStringList arrow = FigureCaptionPresets(u"AB", FigureType::Arrow);
    ASSERT_EQ(arrow.size(), 2);
    EXPECT_EQ(arrow[1], QStringLiteral("!{AB|3}//変位"));
    // For an arrow the second preset is the displacement; a second letter y gives the point
    // (0,A.y).
    EXPECT_EQ(FigureCaptionPresets(u"Ay", FigureType::Arrow)[1], QStringLiteral("!{(0,A.y)-A|3}//変位"));
}

TEST_F(FigureDialogTest, FullListIsRefused) {
    // With every slot in use, the model refuses and adds nothing.
    Figures().lastno = kSegmentCount;
    FigureDialogModel model(controller());
    EXPECT_FALSE(model.valid());
    EXPECT_EQ(model.refusal(), QStringLiteral("これ以上，線分を追加することはできません"));
    EXPECT_EQ(Figures().lastno, kSegmentCount);
}

TEST_F(FigureDialogTest, WindowTakesPickedVerticesAndClosesOnAnotherMode) {
    // Index 0 opens the dialog for a new figure and puts the graph window into building mode,
    // where picked vertices go to vertexPicked.
    SegProperty* dialog = OpenFigureDialog(controller(), 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("連結図形のプロパティ"));
    EXPECT_EQ(controller().mouseMode(), MouseMode::BuildFigure);
    ASSERT_TRUE(controller().participants().vertexPicked);
    controller().participants().vertexPicked(u'A');
    QTest::keyClicks(dialog->vertexEdit(), QStringLiteral("B"));
    // Picked and typed letters join in one edit and reach figure 1 at once, A then B then C; three
    // letters make it a polyline.
    controller().participants().vertexPicked(u'C');
    EXPECT_EQ(dialog->vertexEdit()->text(), QStringLiteral("ABC"));
    EXPECT_EQ(Figures().Data[1].vertex[2], C);
    EXPECT_EQ(dialog->typeList()->currentText(), QStringLiteral("折れ線"));
    // setCurrentIndex does not emit activated, which fires only on a user's choice, so the test
    // emits it to run the dialog's handler.
    dialog->typeList()->setCurrentIndex(dialog->typeList()->findData(int(FigureType::Angle)));
    emit dialog->typeList()->activated(dialog->typeList()->currentIndex());
    // An angle shows the arc style in place of the line style.
    EXPECT_TRUE(dialog->arcStyleList()->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->lineStyleList()->isVisibleTo(dialog));
    dialog->OkClick();
    // The dialog is deleted later; delivering the deferred deletions makes the window lookup
    // return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenFigureDialogWindow(), nullptr);
    EXPECT_EQ(controller().mouseMode(), MouseMode::Normal);
    EXPECT_EQ(Figures().lastno, 1);
    EXPECT_EQ(Figures().Data[1].SegType, FigureType::Angle);

    // Opening an existing figure uses the picking mode instead.
    SegProperty* again = OpenFigureDialog(controller(), 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(controller().mouseMode(), MouseMode::PickVertices);
    QTest::keyClick(again->vertexEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Figures().Data[1].vertex[2], 0);
    // Switching to another mouse mode closes the dialog and undoes its live edit, putting C back.
    controller().setMouseMode(MouseMode::Zoom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenFigureDialogWindow(), nullptr);
    EXPECT_EQ(Figures().Data[1].vertex[2], C);
}

TEST_F(FigureDialogTest, OkWithCtrlGoesOnWithAFurtherFigure) {
    SegProperty* first = OpenFigureDialog(controller(), 0);
    ASSERT_NE(first, nullptr);
    first->model().setLetters(QStringLiteral("AB"), 2);
    // Ctrl held during OK makes the dialog commit and open a second one for a further figure,
    // again in building mode.
    QTest::keyPress(first, Qt::Key_Control, Qt::ControlModifier);
    first->OkClick();
    QTest::keyRelease(first, Qt::Key_Control);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SegProperty* second = OpenFigureDialogWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Figures().lastno, 2);
    EXPECT_EQ(controller().mouseMode(), MouseMode::BuildFigure);
    ASSERT_TRUE(controller().participants().vertexPicked);
    controller().participants().vertexPicked(u'C');
    EXPECT_EQ(second->vertexEdit()->text(), QStringLiteral("C"));
    // Rejecting the second dialog removes its figure 2 and clears the picking callback.
    second->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Figures().lastno, 1);
    EXPECT_FALSE(controller().participants().vertexPicked);
}

} // namespace
} // namespace veltar
