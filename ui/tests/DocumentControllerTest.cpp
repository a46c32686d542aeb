// The document controller: one drawing for many requests, one undo snapshot
// per user action, refused edits leave no trace, and the signals the windows
// listen to.
#include "ui/controller/DocumentController.h"

#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/tests/PlotFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace veltar {
namespace {

constexpr int kParamA = 1; // the parameter a

class DocumentControllerTest : public testing::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // Made after the layers' reset, which uninstalls every host.
        controller.emplace();
        // y1 = a x, drawn once, so each test starts from a finished picture.
        Plane(200, 150, -5, 5, -5, 5);
        Graph(1, u"a x");
        controller->redrawNow(true);
    }

    // Sets y1's formula as the function dialog commits it.
    bool CommitGraph(const char16_t* text) {
        // commit returns what the lambda returns: a text that fails to compile gives false before
        // any mark is made, and the refused-edit test expects that to leave no undo record, signal
        // or redraw.
        return controller->commit(Change::Definitions, [text](ChangeTracking& marks) {
            TEquationFunction& graph = Doc().Yfx[1];
            graph.equation.TextType = text;
            if (!CompileText(graph.equation, mode::Graph, true).ok) return false;
            // Marks y1's definition as changed.
            marks.DefinitionChanged(tk::Y1);
            return true;
        });
    }

    std::optional<DocumentController> controller;
};

TEST_F(DocumentControllerTest, ManyRequestsMakeOneDrawingOnTheNextTurn) {
    QSignalSpy ready(&*controller, &DocumentController::pictureReady);
    const int before = controller->drawCount();
    // Five value changes only mark a redraw pending; nothing is drawn until the event loop runs.
    for (int step = 1; step <= 5; ++step) controller->setParameterValue(kParamA, step);
    EXPECT_TRUE(controller->redrawPending());
    EXPECT_EQ(controller->drawCount(), before);
    // One turn of the event loop draws once for all five and sends one pictureReady.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->drawCount(), before + 1);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_FALSE(controller->redrawPending());
}

TEST_F(DocumentControllerTest, ParameterStepMovesThePictureWithoutAnUndoRecord) {
    const QImage before = controller->plane().GraphLayers[0].copy();
    const int recorded = UndoRing().lastpt();
    // A parameter value set directly is drawn but adds no undo entry and leaves the document
    // unmodified.
    controller->setParameterValue(kParamA, -2);
    controller->redrawNow();
    EXPECT_EQ(Doc().Prm(kParamA).Value, -2);
    EXPECT_NE(controller->plane().GraphLayers[0], before);
    EXPECT_EQ(UndoRing().lastpt(), recorded);
    EXPECT_FALSE(controller->isModified());
}

TEST_F(DocumentControllerTest, CommittedEditIsOneUndoStepAndUndoRestoresIt) {
    QSignalSpy replaced(&*controller, &DocumentController::documentReplaced);
    QSignalSpy modified(&*controller, &DocumentController::modifiedChanged);
    ASSERT_TRUE(CommitGraph(u"x+1"));
    EXPECT_TRUE(controller->isModified());
    // modifiedChanged fires once, when the first commit makes the document modified.
    EXPECT_EQ(modified.count(), 1);
    ASSERT_TRUE(CommitGraph(u"x+2"));
    EXPECT_TRUE(controller->canUndo());
    // Undo steps back one commit, from x+2 to x+1, and replaces the document, sending
    // documentReplaced once.
    controller->undo();
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"x+1");
    EXPECT_EQ(replaced.count(), 1);
    controller->redo();
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"x+2");
}

TEST_F(DocumentControllerTest, RefusedEditRecordsAndDrawsNothing) {
    QSignalSpy changed(&*controller, &DocumentController::documentChanged);
    const int recorded = UndoRing().lastpt();
    // x+ fails to compile, so the commit is refused.
    EXPECT_FALSE(CommitGraph(u"x+"));
    EXPECT_EQ(UndoRing().lastpt(), recorded);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(controller->redrawPending());
    EXPECT_FALSE(controller->isModified());
}

TEST_F(DocumentControllerTest, GestureRecordsOnceAtItsEnd) {
    const int recorded = UndoRing().lastpt();
    // Commits between beginGesture and endGesture still apply and draw, but the undo ring gains
    // only one entry, at the end.
    controller->beginGesture();
    for (const char16_t* text : {u"x+1", u"x+2", u"x+3"}) {
        ASSERT_TRUE(CommitGraph(text));
        controller->redrawNow();
    }
    EXPECT_EQ(UndoRing().lastpt(), recorded);
    controller->endGesture();
    EXPECT_EQ(UndoRing().lastpt(), recorded + 1);
}

TEST_F(DocumentControllerTest, AreaChangeIsRecordedInTheAreaHistoryAndRedrawn) {
    const int before = controller->drawCount();
    // A refused range returns false; the accepted one goes into the area history, which is
    // separate from the undo ring.
    EXPECT_FALSE(controller->setArea(1, 0, 1, 2)) << "an empty range is refused";
    ASSERT_TRUE(controller->setArea(-10, -10, 10, 10));
    EXPECT_TRUE(controller->canUndoArea());
    controller->redrawNow();
    EXPECT_EQ(controller->drawCount(), before + 1);
    EXPECT_EQ(double(controller->plane().x.High), 10);
    controller->undoArea();
    // undoArea restores the plane's earlier x upper bound of 5.
    EXPECT_EQ(double(controller->plane().x.High), 5);
}

} // namespace
} // namespace veltar
