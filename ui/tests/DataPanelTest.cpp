// The data panel and its menu as a user drives them: step buttons clicked
// and held (against a fake clock), typed values, hidden rows, folded groups,
// undo and redo from the menu, opening and saving through the menu with a
// stand-in for the file dialogs, and the names a screen reader finds.
#include "ui/panel/DataPanel.h"
#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/interaction/ApplyDrag.h"
#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/mainmenu/FileCommands.h"
#include "ui/mainmenu/MainMenu.h"
#include "ui/panel/DockedStickers.h"
#include "ui/panel/EditorOpener.h"
#include "ui/panel/GroupBox.h"
#include "ui/panel/ObjectRow.h"
#include "ui/panel/ParameterRow.h"
#include "ui/panel/RenameIdentifier.h"
#include "ui/settings/StoredSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace veltar {
namespace {

// Slot of the parameter a; y1 is "a x", so stepping this parameter changes y1's picture, and the
// rename test moves it to slot 3, where it shows as c.
constexpr int kA = 1;

// Answers the file dialogs with fixed names and remembers what was asked.
class ChooserStandIn : public FileChooser {
public:
    // Records the caption, start folder and filter of the latest request and returns answer as it
    // is; an empty answer makes the menu command do nothing.
    QString openFileName(QWidget*, const QString& caption, const QString& start,
                         const QString& filter) override {
        asked = caption;
        askedStart = start;
        askedFilter = filter;
        return answer;
    }
    // Forwards to openFileName, so save requests land in the same fields and get the same answer;
    // the tests tell the two dialogs apart only by the recorded caption.
    QString saveFileName(QWidget*, const QString& caption, const QString& start,
                         const QString& filter) override {
        return openFileName(nullptr, caption, start, filter);
    }
    // answer is set by a test before it triggers a menu command; the other three hold the last
    // request until the next one replaces them.
    QString answer, asked, askedStart, askedFilter;
};

class DataPanelTest : public testing::PlotTest {
protected:
    // Order matters: the plot fixture resets the layers before the controller exists, the graphs
    // are defined before the panel is built, and documentReplaced then redrawNow give the panel
    // its rows and the layers a first picture to compare against.
    void SetUp() override {
        PlotTest::SetUp();
        // Every test starts from a reset stored window state, which the tool bar and magnification
        // tests read back.
        ResetStoredWindowState();
        // Made after the layers' reset, which uninstalls every host.
        made.emplace();
        Plane(200, 150, -5, 5, -5, 5);
        Graph(1, u"a x");
        Graph(2, u"x^2");
        // The menu is given the panel and the chooser by reference, so both must outlive it.
        panel = std::make_unique<DataPanel>(controller(), editors);
        menu = new MainMenu(*panel, chooser);
        emit controller().documentReplaced();
        controller().redrawNow(true);
        panel->show();
        // The visibility checks in the tests only hold once the window is shown on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Dereferences without a check, so it is valid only while parameter a's row is shown.
    ParameterRow& RowA() { return *panel->parameterRow(kA); }

    // A caption with no action fails the test with that caption in the message, yet still returns
    // null to the caller.
    QAction* Menu(const char16_t* caption) {
        QAction* action = menu->action(QString::fromUtf16(caption));
        EXPECT_NE(action, nullptr) << QString::fromUtf16(caption).toStdString();
        return action;
    }

    DocumentController& controller() { return *made; }
    std::optional<DocumentController> made;
    EditorOpener editors;
    ChooserStandIn chooser;
    // Held by unique_ptr, so each test's panel is destroyed with its fixture.
    std::unique_ptr<DataPanel> panel;
    MainMenu* menu = nullptr;
};

TEST_F(DataPanelTest, TenClicksOnTheUpButtonReachExactlyTwoAndMoveTheGraph) {
    // A deep copy of the first layer, taken before any step, for comparison with the redrawn
    // picture.
    const QImage before = GraphScale().GraphLayers[0].copy();
    // From 1 with the step width 0.1, ten clicks give 1.1, 1.2 and so on up to 2; the test expects
    // exactly 2, so the steps must not pile up rounding error.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(RowA().upButton(), Qt::LeftButton);
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(Doc().Prm(kA).Value, 2.0L);
    EXPECT_NE(GraphScale().GraphLayers[0], before);
    QTest::mouseClick(RowA().downButton(), Qt::LeftButton);
    // One step down from 2 shows 1.9.
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.9"));
    EXPECT_FALSE(controller().canUndo()); // steps are not recorded
}

// Two quick clicks reach the button as a press and a double click: two steps.
TEST_F(DataPanelTest, AQuickSecondClickStepsToo) {
    QTest::mouseClick(RowA().upButton(), Qt::LeftButton);
    QTest::mouseDClick(RowA().upButton(), Qt::LeftButton);
    QTest::mouseRelease(RowA().upButton(), Qt::LeftButton);
    // The single click gives 1.1 and the double click one more step, 1.2; the explicit release
    // leaves the button no longer held.
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.2"));
}

TEST_F(DataPanelTest, AHeldButtonRepeatsByTheClock) {
    // The row reads time through this clock, so the test sets now by hand instead of waiting.
    std::int64_t now = 0;
    RowA().setClock([&now] { return now; });
    QToolButton* up = RowA().upButton();
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(Doc().Prm(kA).Value, 1.1L); // the press steps once
    // 499 after a press at 0 is one short of the repeat delay, so this tick changes nothing.
    now = 499;
    RowA().repeatTick();
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.1"));
    now = 500;
    RowA().repeatTick(); // the first repeat; over the buttons the next one follows at once
    RowA().repeatTick();
    RowA().repeatTick();
    // Three ticks at 500 step three times, from 1.1 to 1.4.
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.4"));
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    // After the release, even a much later tick steps nothing.
    now = 5000;
    RowA().repeatTick();
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.4"));
    EXPECT_FALSE(up->isDown());
}

TEST_F(DataPanelTest, TypedValuesWaitInBlueUntilEnter) {
    QLineEdit* edit = RowA().valueEdit();
    edit->setFocus();
    edit->selectAll();
    // Typed text only marks the row pending; the document still holds 1.
    QTest::keyClicks(edit, QStringLiteral("2*3"));
    EXPECT_TRUE(RowA().pending());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(Doc().Prm(kA).Value, 1);
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter evaluates 2*3 and writes 6.
    EXPECT_EQ(Doc().Prm(kA).Value, 6);
    EXPECT_FALSE(RowA().pending());
    // Invalid text restores the value.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2*"));
    QTest::keyClick(edit, Qt::Key_Return);
    // 2* does not evaluate, so the edit shows the last applied value, 6, again.
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    // A pending value is applied by the next drawing.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4"));
    // A redraw takes the pending 4 without Enter.
    controller().redrawNow(true);
    EXPECT_EQ(Doc().Prm(kA).Value, 4);
}

TEST_F(DataPanelTest, WidthButtonsModeButtonAndAltArrows) {
    // The width buttons are told apart only by accessible name; clicking this one moves the width
    // from 0.1 to 0.2.
    for (QToolButton* button : RowA().findChildren<QToolButton*>())
        if (button->accessibleName() == QStringLiteral("増減幅の増加"))
            QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(RowA().widthEdit()->text(), QStringLiteral("0.2"));
    QTest::mouseClick(RowA().modeButton(), Qt::LeftButton);
    // The mode button switches to multiplying, where the width edit shows the factor 1.2; a second
    // click switches back to adding with width 0.2.
    EXPECT_EQ(RowA().modeButton()->text(), QStringLiteral("×"));
    EXPECT_EQ(RowA().widthEdit()->text(), QStringLiteral("1.2"));
    QTest::mouseClick(RowA().modeButton(), Qt::LeftButton);
    RowA().valueEdit()->setFocus();
    // Alt+Right steps up by the width, 1 + 0.2 = 1.2; two Alt+Left then give 1.2 - 0.2 - 0.2 =
    // 0.8.
    QTest::keyClick(RowA().valueEdit(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("1.2"));
    QTest::keyClick(RowA().valueEdit(), Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(RowA().valueEdit(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(RowA().valueEdit()->text(), QStringLiteral("0.8"));
}

TEST_F(DataPanelTest, SwipesOverTheWidthButtonsStepTheWidthAndATapClicks) {
    QToolButton* up = nullptr;
    for (QToolButton* button : RowA().findChildren<QToolButton*>())
        if (button->accessibleName() == QStringLiteral("増減幅の増加")) up = button;
    ASSERT_NE(up, nullptr);
    QWidget* window = RowA().window();
    // Touch events go to the top-level window, so the start point is mapped from the button into
    // window coordinates.
    QPointingDevice* finger = QTest::createTouchDevice();
    const QPoint start = up->mapTo(window, up->rect().center());
    // Presses at the start, moves halfway and releases at the end, all on touch point 0.
    auto swipe = [&](QPoint by) {
        QTest::touchEvent(window, finger).press(0, start, window);
        QTest::touchEvent(window, finger).move(0, start + by / 2, window);
        QTest::touchEvent(window, finger).release(0, start + by, window);
    };
    const struct {
        QPoint by;
        const char* width;
    } rows[] = {{{40, 0}, "0.2"},  // rightwards: the next wider step
                {{-40, 4}, "0.1"}, // leftwards: back
                {{-40, 0}, "0.05"},
                {{0, 0}, "0.1"},    // a tap clicks the up button under the finger
                {{10, 30}, "0.1"}}; // mostly downwards, ending off the buttons: nothing
    // The rows run in order on the same row, each starting from the width the previous one left:
    // 0.1 to 0.2, 0.1, 0.05, then the tap's click back to 0.1, then no change.
    for (const auto& row : rows) {
        swipe(row.by);
        EXPECT_EQ(RowA().widthEdit()->text(), QString::fromLatin1(row.width))
            << row.by.x() << "," << row.by.y();
    }
}

TEST_F(DataPanelTest, DockedStickersShowInTheNotesGroupAndADragOfTenPixelsCarriesOne) {
    // Sticker 1 is placed on the graph and sticker 2 is docked, so only the second gets a label in
    // the panel.
    controller().commit(Change::Note, [](ChangeTracking&) {
        Document& d = TheDocument();
        d.NoteText = {u"first", u"~~~~~~~~", u"second"};
        d.StickerPlaces[1] = {30, 40, false};
        d.StickerPlaces[2] = {24, 4, true};
        return true;
    });
    DockedStickers& docked = *panel->dockedStickers();
    EXPECT_EQ(docked.sticker(1), nullptr) << "it lies on the graph";
    QLabel* second = docked.sticker(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(second->pixmap().isNull());
    int carried = 0;
    docked.setDragStarter([&carried](int n, const QImage&) { carried = n; });
    // From the press at (5,5), the move to (11,8) is 6 + 3 = 9 pixels in x plus y, under the drag
    // distance; (12,8) is 7 + 3 = 10 and starts the drag with sticker number 2.
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(second, QPoint(11, 8));
    EXPECT_EQ(carried, 0) << "9 pixels: still a press";
    QTest::mouseMove(second, QPoint(12, 8));
    EXPECT_EQ(carried, 2);
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(12, 8));
    // Undocking through the controller removes the label from the docked list.
    controller().apply(Change::Layout, [](ChangeTracking&) {
        TheDocument().StickerPlaces[2].docked = false; // as the graph window does on the drop
        return true;
    });
    EXPECT_EQ(docked.sticker(2), nullptr);
}

TEST_F(DataPanelTest, TheLetterDraggedWithAltCarriesTheRowAndAnAltClickTogglesNothing) {
    int carried = 0;
    panel->setParameterDragStarter([&carried](int slot) { carried = slot; });
    QToolButton* letter = RowA().letterButton();
    // With Alt held the letter drags: from (4,4), 8 pixels to (12,4) is still a press, and 10
    // pixels to (14,4) hands the starter the parameter's slot.
    QTest::mousePress(letter, Qt::LeftButton, Qt::AltModifier, QPoint(4, 4));
    QTest::mouseMove(letter, QPoint(12, 4));
    EXPECT_EQ(carried, 0) << "8 pixels: still a press";
    QTest::mouseMove(letter, QPoint(14, 4));
    EXPECT_EQ(carried, kA);
    QTest::mouseRelease(letter, Qt::LeftButton, Qt::AltModifier, QPoint(14, 4));
    // An Alt click on the letter neither drags nor toggles, so a stays variable.
    QTest::mouseClick(letter, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(Doc().Prm(kA).variable) << "no toggle of the fixed state";
}

TEST_F(DataPanelTest, TheLetterHidesTheGraphAndTheRowCanBeHidden) {
    const ObjectRef y2{ObjectKind::Graph, 2};
    ObjectRow* row = panel->objectRow(y2);
    ASSERT_NE(row, nullptr);
    // A plain click on the letter hides y2 in the document and leaves the letter checked.
    QTest::mouseClick(row->letterButton(), Qt::LeftButton);
    EXPECT_FALSE(Doc().Yfx[2].visible);
    EXPECT_TRUE(panel->objectRow(y2)->letterButton()->isChecked());
    // Removes only the panel row; the menu action that shows all data rows brings it back.
    panel->hideRow(y2);
    EXPECT_EQ(panel->objectRow(y2), nullptr);
    EXPECT_FALSE(Doc().Yfx[2].visible); // hiding the row leaves the object as it is
    Menu(u"全データ再表示")->trigger();
    EXPECT_NE(panel->objectRow(y2), nullptr);
    // Hiding a's row empties the list of shown parameters, since a is the only parameter.
    panel->hideParameterRow(kA);
    EXPECT_TRUE(panel->shownParameters().empty());
}

TEST_F(DataPanelTest, ARenamedRowFollowsItsObject) {
    // Renames graph 2 to slot 5: its row is found under the new slot and named y5, and no row is
    // left under slot 2.
    ASSERT_TRUE(panel->rename({false, {ObjectKind::Graph, 2}, 2}, 5));
    EXPECT_EQ(panel->objectRow({ObjectKind::Graph, 2}), nullptr);
    ObjectRow* row = panel->objectRow({ObjectKind::Graph, 5});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->accessibleName(), QStringLiteral("y5"));
    // The same for the parameter in slot 1, which moves to slot 3 and is named c.
    ASSERT_TRUE(panel->rename({true, {}, kA}, 3)); // a -> c
    EXPECT_EQ(panel->shownParameters(), std::vector<int>{3});
    EXPECT_EQ(panel->parameterRow(3)->accessibleName(), QStringLiteral("c"));
}

TEST_F(DataPanelTest, ADraggedPointsRowShowsItsNewPosition) {
    constexpr int kP = 3;
    // A point at (1,1) in slot 3, given to the panel as a new document so that it makes the
    // point's row.
    PlainPoint(kP, u"1", u"1");
    emit controller().documentReplaced();
    controller().commit(Change::Definitions, [](ChangeTracking&) { return true; });
    // Joins the accessible names of all the row's widgets with |, so a contains check finds the
    // position text wherever the row shows it.
    const auto formulaText = [this] {
        ObjectRow* row = panel->objectRow({ObjectKind::Point, kP});
        EXPECT_NE(row, nullptr);
        QStringList texts;
        if (row)
            for (const QWidget* child : row->findChildren<QWidget*>()) texts << child->accessibleName();
        return texts.join(u'|');
    };
    ASSERT_TRUE(formulaText().contains(QStringLiteral("(1,1)"))) << formulaText().toStdString();
    controller().commit(Change::Points, [](ChangeTracking& marks) {
        // Moves the point through the same call a drag uses; the expected text is then read from
        // the document instead of written out.
        return SetPntPosition(GraphScale(), marks, kP, 2, -3, true, true, false);
    });
    const QString moved = QString::fromStdU16String(Doc().Pnt[kP].pV.TextType);
    ASSERT_NE(moved, QStringLiteral("(1,1)"));
    EXPECT_TRUE(formulaText().contains(moved)) << formulaText().toStdString();
}

TEST_F(DataPanelTest, GroupsFoldAndUnfold) {
    GroupBox* graphs = panel->group(PanelGroup::Graphs);
    // A click on the header folds the group, hiding its rows and its create button within the
    // panel.
    QTest::mouseClick(graphs->header(), Qt::LeftButton);
    EXPECT_TRUE(graphs->folded());
    EXPECT_FALSE(panel->objectRow({ObjectKind::Graph, 1})->isVisibleTo(panel.get()));
    EXPECT_FALSE(graphs->createButton()->isVisibleTo(panel.get()));
    // The menu action that unfolds every group.
    Menu(u"全パネル展開")->trigger();
    EXPECT_FALSE(graphs->folded());
    EXPECT_TRUE(panel->objectRow({ObjectKind::Graph, 1})->isVisibleTo(panel.get()));
    // The folds and the group order reach the document when it is written.
    panel->setFolded(PanelGroup::Notes, true);
    // Parameters moved onto Graphs takes Graphs' place: Parameters goes to position 1 and Graphs
    // to 2.
    panel->moveGroup(PanelGroup::Parameters, PanelGroup::Graphs);
    // The panel writes folds and order into the document only on this signal, so the checks read
    // them afterwards.
    emit controller().documentWriting();
    EXPECT_FALSE(TheDocument().panels.groupExpanded[std::size_t(PanelGroup::Notes)]);
    EXPECT_EQ(TheDocument().panels.groupPosition[std::size_t(PanelGroup::Parameters)], 1);
    EXPECT_EQ(TheDocument().panels.groupPosition[std::size_t(PanelGroup::Graphs)], 2);
}

// A press on `from`, a move with the left button held and a release, the
// positions given in global coordinates.
void DragWithin(QWidget* from, QPoint start, QPoint end) {
    // Builds each event with both local and global positions and sends it at once, so the drag is
    // over when DragWithin returns.
    const auto send = [from](QEvent::Type type, QPoint global, Qt::MouseButton button,
                             Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(from->mapFromGlobal(global)), QPointF(global), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(from, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The middle move keeps the start x and goes halfway in y; moves carry no button but report
    // the left one held.
    send(QEvent::MouseMove, QPoint(start.x(), (start.y() + end.y()) / 2), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

QPoint CentreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

// Graph slots in the order the panel layout lists them.
std::vector<int> GraphRowSlots(const DataPanel& panel) {
    std::vector<int> order;
    for (const ObjectRef object : GroupObjects(PanelGroup::Graphs, panel.layout()))
        order.push_back(object.slot);
    return order;
}

TEST_F(DataPanelTest, RowsMoveWithinTheirGroupByDragAndKeys) {
    // A third graph and documentReplaced give the rows 1, 2, 3.
    Graph(3, u"x+1");
    emit controller().documentReplaced();
    ASSERT_EQ(GraphRowSlots(*panel), (std::vector<int>{1, 2, 3}));
    ObjectRow* y1 = panel->objectRow({ObjectKind::Graph, 1});
    ObjectRow* y3 = panel->objectRow({ObjectKind::Graph, 3});
    // Dropped on the upper half of y1: y3 goes first; the drag opens no editor.
    QSignalSpy y3Clicked(y3, &ObjectRow::formulaClicked);
    // The drop point is 2 pixels below y1's top, in its upper half, so y3 goes before y1: 3, 1, 2.
    DragWithin(y3->formulaView(), CentreOf(y3->formulaView()), y1->mapToGlobal(QPoint(y1->width() / 2, 2)));
    EXPECT_EQ(GraphRowSlots(*panel), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(y3Clicked.count(), 0);
    std::vector<int> shownOrder;
    // The group's row widgets follow the same order as the layout.
    for (QWidget* row : panel->group(PanelGroup::Graphs)->rows())
        shownOrder.push_back(static_cast<ObjectRow*>(row)->object().slot);
    EXPECT_EQ(shownOrder, (std::vector<int>{3, 1, 2}));
    // A press that moves less than the drag distance is still a click.
    ObjectRow* y2 = panel->objectRow({ObjectKind::Graph, 2});
    QSignalSpy y2Clicked(y2, &ObjectRow::formulaClicked);
    // A 5-pixel move is under the drag distance: nothing moves and one click is reported.
    DragWithin(y2->formulaView(), CentreOf(y2->formulaView()), CentreOf(y2->formulaView()) + QPoint(0, 5));
    EXPECT_EQ(GraphRowSlots(*panel), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(y2Clicked.count(), 1);

    // Ctrl+Down moves y3 down one place: 3, 1, 2 becomes 1, 3, 2.
    QTest::keyClick(panel->objectRow({ObjectKind::Graph, 3}), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(GraphRowSlots(*panel), (std::vector<int>{1, 3, 2}));
    QTest::keyClick(panel->objectRow({ObjectKind::Graph, 2}), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(GraphRowSlots(*panel), (std::vector<int>{1, 3, 2})) << "the last row stays last";
    emit controller().documentWriting();
    // After writing, the order is kept per slot as a position counted from 1: y3 is second in 1,
    // 3, 2.
    EXPECT_EQ(TheDocument().panels.yfx.order[3], 2);
}

TEST_F(DataPanelTest, TheToolBarKeepsItsShownStateAndUnfoldingAllShowsIt) {
    QToolBar* bar = panel->findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    ASSERT_NE(bar, nullptr);
    // Hiding the bar through its view action stores the hidden state at once.
    bar->toggleViewAction()->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(StoredWindowState().ToolbarVisible);
    // Unfolding all groups also shows the bar again and stores that.
    Menu(u"全パネル展開")->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(StoredWindowState().ToolbarVisible);
}

TEST_F(DataPanelTest, APanelStartsWithTheStoredMagnification) {
    // A stored mode of 0.5 gives 150 percent in a panel made afterwards, both in what it shows and
    // in its settings.
    Screen().PresentationMode = 0.5; // as the stored window state sets it before the windows are made
    DataPanel second(controller(), editors);
    EXPECT_EQ(second.presentationPercent(), 150);
    EXPECT_EQ(second.settings().presentationPercent, 150);
}

TEST_F(DataPanelTest, AGroupHeaderDraggedOntoAnotherGroupMovesTheGroup) {
    // The order array has 9 entries; the header of the group at index 1 is dropped on the centre
    // of the group at index 8.
    const std::array<int, 9> before = panel->groupOrder();
    const PanelGroup last = PanelGroup(before[8]);
    const PanelGroup moved = PanelGroup(before[1]);
    QToolButton* header = panel->group(moved)->header();
    DragWithin(header, CentreOf(header), CentreOf(panel->group(last)));
    // The dragged group ends last, and the former last group moves up to index 7.
    EXPECT_EQ(panel->groupOrder()[8], int(moved));
    EXPECT_EQ(panel->groupOrder()[7], int(last));
    EXPECT_FALSE(panel->group(moved)->folded()) << "the drop is not a click on the header";
}

TEST_F(DataPanelTest, UndoAndRedoFromTheMenu) {
    QAction* undo = Menu(u"元に戻す");
    QAction* redo = Menu(u"やり直し");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Snapshots are taken after each change: the first change of a new drawing cannot be undone.
    QTest::mouseClick(panel->objectRow({ObjectKind::Graph, 1})->letterButton(), Qt::LeftButton);
    QTest::mouseClick(panel->objectRow({ObjectKind::Graph, 1})->letterButton(), Qt::LeftButton);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_FALSE(Doc().Yfx[1].visible);
    EXPECT_TRUE(panel->objectRow({ObjectKind::Graph, 1})->letterButton()->isChecked());
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_TRUE(Doc().Yfx[1].visible);
    EXPECT_FALSE(panel->objectRow({ObjectKind::Graph, 1})->letterButton()->isChecked());
}

TEST_F(DataPanelTest, OpenAndSaveThroughTheMenu) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("graph"));
    // Saves under the name graph; the open below asks for graph.vlt, as saving adds the extension.
    ASSERT_TRUE(controller().saveProjectAs(project).ok);
    // A new document leaves no y1 row, so the rows checked after opening come from the file.
    controller().newDocument();
    EXPECT_EQ(panel->objectRow({ObjectKind::Graph, 1}), nullptr);
    QSignalSpy opened(&menu->files(), &FileCommands::projectOpened);
    chooser.answer = project + QStringLiteral(".vlt");
    Menu(u"開く")->trigger();
    EXPECT_EQ(chooser.asked, QStringLiteral("プロジェクトを開く"));
    EXPECT_EQ(chooser.askedFilter, QStringLiteral("VELTAR project (*.vlt)"));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"x^2");
    ASSERT_NE(panel->objectRow({ObjectKind::Graph, 1}), nullptr);
    ASSERT_NE(panel->objectRow({ObjectKind::Graph, 2}), nullptr);
    // Only y1 and y2 were saved, so no y3 row appears.
    EXPECT_EQ(panel->objectRow({ObjectKind::Graph, 3}), nullptr);
    // Save as under a new name, then save again after a change.
    chooser.answer = dir.filePath(QStringLiteral("copy"));
    Menu(u"名前をつけて保存")->trigger();
    EXPECT_EQ(chooser.asked, QStringLiteral("プロジェクトの保存"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("copy.vlt"))));
    // Hiding y1 marks the document modified, and saving clears the mark.
    QTest::mouseClick(panel->objectRow({ObjectKind::Graph, 1})->letterButton(), Qt::LeftButton);
    EXPECT_TRUE(controller().isModified());
    QAction* save = Menu(u"上書き保存");
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    save->trigger();
    EXPECT_FALSE(controller().isModified());
    // A cancelled dialog changes nothing.
    chooser.answer.clear();
    Menu(u"開く")->trigger();
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(DataPanelTest, ScreenReadersFindNamedGroupsRowsAndControls) {
    // Group titles in PanelGroup order, from 1 to 8.
    const char16_t* titles[] = {u"関数",       u"関係式",   u"曲線",   u"基本図形",
                                u"パラメータ", u"関数定義", u"ノート", u"連結図形"};
    for (int g = 1; g <= 8; ++g) {
        GroupBox* box = panel->group(PanelGroup(g));
        EXPECT_EQ(box->accessibleName(), QString::fromUtf16(titles[g - 1]));
        // Groups without a create button skip these checks.
        if (QToolButton* create = box->createButton()) {
            EXPECT_TRUE(box->isAncestorOf(create));
            EXPECT_FALSE(create->accessibleName().isEmpty());
        }
    }
    EXPECT_EQ(panel->objectRow({ObjectKind::Graph, 1})->accessibleName(), QStringLiteral("y1"));
    // The origin point's row is named O.
    EXPECT_EQ(panel->objectRow({ObjectKind::Point, kOriginSlot})->accessibleName(), QStringLiteral("O"));
    EXPECT_EQ(RowA().accessibleName(), QStringLiteral("a"));
    EXPECT_EQ(RowA().upButton()->accessibleName(), QStringLiteral("パラメータの増加"));
    EXPECT_EQ(RowA().downButton()->accessibleName(), QStringLiteral("パラメータの減少"));
    EXPECT_EQ(RowA().valueEdit()->accessibleName(), QStringLiteral("パラメータ値"));
    EXPECT_EQ(RowA().widthEdit()->accessibleName(), QStringLiteral("増減幅"));
    // Every tool button has a name or a default action to take one from.
    for (QToolButton* button : panel->findChildren<QToolButton*>())
        EXPECT_FALSE(button->accessibleName().isEmpty() && button->defaultAction() == nullptr)
            << button->objectName().toStdString() << " " << button->text().toStdString();
    // An editor the opener does not offer leaves its create control disabled.
    EXPECT_FALSE(panel->group(PanelGroup::Graphs)->createButton()->isEnabled());
    // Menu fails the test for any of these captions that has no action.
    for (const char16_t* caption :
         {u"印刷", u"画像の保存", u"オプション", u"ノートの編集", u"ファイルの関連付け"})
        Menu(caption);
    // The note editing command is enabled.
    EXPECT_TRUE(Menu(u"ノートの編集")->isEnabled());
}

} // namespace
} // namespace veltar

namespace veltar {
namespace {

// Every control a screen reader or an outside test reaches in the panel has a
// name: its caption, or its hint where it shows only a glyph.
TEST_F(DataPanelTest, EveryControlHasAnAccessibleName) {
    // A tool bar button takes its name from its action's text.
    const auto named = [](QWidget* w) {
        // A tool button whose default action has text counts as named.
        const auto* tool = qobject_cast<QToolButton*>(w);
        const bool fromAction = tool && tool->defaultAction() && !tool->defaultAction()->text().isEmpty();
        // Hidden controls are skipped.
        return fromAction || !w->accessibleName().isEmpty() || !w->isVisible();
    };
    QStringList nameless;
    // Only buttons, line edits and combo boxes are checked; each nameless one is listed as
    // class:objectName:text so the failure message names it.
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        if (control && !named(w))
            nameless << QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName() + u':' +
                            (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                               : QString());
    }
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(u' ').toStdString();
    // Row a is named by its letter.
    EXPECT_EQ(RowA().accessibleName(), QStringLiteral("a"));
}

} // namespace
} // namespace veltar
