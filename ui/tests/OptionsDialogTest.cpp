// The options dialog: its list items against the option values, one undo
// snapshot per "O K" that changed something, a ThetaMode change compiling
// the expressions again, and "ｷｬﾝｾﾙ" leaving the drawing as it was.
#include "ui/options/OptionsDialog.h"
#include "document/Document.h"
#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/options/OptionValues.h"
#include "ui/tests/ControllerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Checks the options dialog and the helpers behind it. These cover the maps between list item
// indices and option values, and CommitOptionValues writing an OptionValues set into the settings
// and the document with undo snapshots. They also cover recompilation when ThetaMode changes, and
// the dialog's O K and ｷｬﾝｾﾙ buttons. Controls are found by accessible name and buttons by
// caption, so renaming either breaks these lookups. UsesPolarAngle tells whether a compiled
// function uses polar angles by looking for the tk::Arg token in its ExecType.
class OptionsDialogTest : public testing::ControllerTest {
protected:
    void SetUp() override { SetUpPlane(200, 150, 5); }

    template <typename Control> static Control* Named(QWidget& dialog, const QString& name) {
        // Returns the first control of the given type with that accessible name, or nullptr when
        // none matches.
        for (Control* control : dialog.findChildren<Control*>())
            if (control->accessibleName() == name) return control;
        return nullptr;
    }

    static QPushButton* Button(QWidget& dialog, const QString& caption) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == caption) return button;
        return nullptr;
    }

    static bool UsesPolarAngle(const TVeltarfunction& f) {
        return f.ExecType.find(char16_t(tk::Arg)) != std::u16string::npos;
    }
};

TEST_F(OptionsDialogTest, ListItemsStandForTheirValues) {
    // Mesh items "実線", "濃実線", "点線", "格子点" are psmesh 0, 3, 2, 1.
    const int psmeshOfItem[] = {0, 3, 2, 1};
    for (int item = 0; item < 4; ++item) {
        // The mapping must hold both ways: from item to psmesh and from psmesh back to item.
        EXPECT_EQ(PsmeshOfItem(item), psmeshOfItem[item]);
        EXPECT_EQ(MeshTypeItem(psmeshOfItem[item]), item);
    }
    for (int item = 0; item < 6; ++item) {
        // The six axis items combine two styles with three widths. For example, item 5 gives style
        // 5/3 = 1 and width 5%3+1 = 3.
        EXPECT_EQ(AxisStyleOfItem(item), item / 3);
        EXPECT_EQ(AxisWidthOfItem(item), item % 3 + 1);
        EXPECT_EQ(AxisWidthItem(AxisStyleOfItem(item), AxisWidthOfItem(item)), item);
    }
    const int scanWidths[] = {1, 2, 4, 8};
    // Densities 1, 2, 4 and 8 map to items 0 to 3.
    for (int item = 0; item < 4; ++item) EXPECT_EQ(ScanWidthItem(scanWidths[item]), item);
    EXPECT_EQ(ScanWidthItem(3), 2) << "an unknown density shows the default 1/4";
}

TEST_F(OptionsDialogTest, OkCommitsOnceAndUndoRestores) {
    const int recorded = UndoRing().lastpt();
    // Committing the values just read changes nothing, so no snapshot is added.
    CommitOptionValues(controller(), CurrentOptionValues(controller().plane()));
    EXPECT_EQ(UndoRing().lastpt(), recorded) << "nothing changed, nothing recorded";

    OptionValues values = CurrentOptionValues(controller().plane());
    values.engine.AngleMode = 2;
    CommitOptionValues(controller(), values);
    values.plane.psmesh = 2;
    values.y.SvalueVisible = false;
    values.options.ScanWidth = 8;
    CommitOptionValues(controller(), values);
    // Each of the two commits changed something, so each added one snapshot.
    EXPECT_EQ(UndoRing().lastpt(), recorded + 2);
    EXPECT_EQ(Settings().AngleMode, 2);
    EXPECT_EQ(TheDocument().plane.psmesh, 2);
    EXPECT_FALSE(TheDocument().yAxis.SvalueVisible);
    EXPECT_EQ(TheDocument().options.ScanWidth, 8);
    EXPECT_TRUE(controller().isModified());

    // Snapshots are taken after each change: undo returns to the first commit's state.
    controller().undo();
    // AngleMode keeps the first commit's 2, while the second commit's changes return to psmesh 0,
    // SvalueVisible true and ScanWidth 4.
    EXPECT_EQ(Settings().AngleMode, 2);
    EXPECT_EQ(TheDocument().plane.psmesh, 0);
    EXPECT_TRUE(TheDocument().yAxis.SvalueVisible);
    EXPECT_EQ(TheDocument().options.ScanWidth, 4);
}

TEST_F(OptionsDialogTest, ThetaModeCompilesAgainAndKeepsUnsavedOptions) {
    // In the starting ThetaMode, "@" in a user function compiles without the tk::Arg token.
    Doc().Usr[1].TextType = u"@";
    ASSERT_TRUE(CompileText(Doc().Usr[1], mode::UserFunction, true).ok);
    ASSERT_FALSE(UsesPolarAngle(Doc().Usr[1]));

    OptionValues values = CurrentOptionValues(controller().plane());
    values.engine.ThetaMode = 1;
    values.options.DraggableView = true; // the project text does not keep it
    CommitOptionValues(controller(), values);
    // The commit compiles the function again, and the new ThetaMode now brings in tk::Arg.
    EXPECT_TRUE(UsesPolarAngle(Doc().Usr[1]));
    EXPECT_TRUE(TheDocument().options.DraggableView);
    EXPECT_EQ(Settings().ThetaMode, 1);
}

TEST_F(OptionsDialogTest, DialogOkAndCancel) {
    {
        OptionsDialog dialog(controller(), nullptr);
        auto* angle = Named<QComboBox>(dialog, QStringLiteral("角の単位"));
        auto* complex = Named<QCheckBox>(dialog, QStringLiteral("ベクトルを複素数として扱う"));
        ASSERT_TRUE(angle && complex);
        // These choices are made and then dismissed with ｷｬﾝｾﾙ, after which the settings are
        // checked and ComplexMode must still be off.
        angle->setCurrentIndex(1);
        complex->setChecked(true);
        Button(dialog, QStringLiteral("ｷｬﾝｾﾙ"))->click();
    }
    EXPECT_EQ(Settings().AngleMode, 1);
    EXPECT_FALSE(Settings().ComplexMode);

    OptionsDialog dialog(controller(), nullptr);
    // Axis item 5 means style 1 and width 3, and grid item 3 means psmesh 1.
    Named<QComboBox>(dialog, QStringLiteral("軸の太さ"))->setCurrentIndex(5);
    Named<QComboBox>(dialog, QStringLiteral("格子"))->setCurrentIndex(3);
    Button(dialog, QStringLiteral("O K"))->click();
    EXPECT_EQ(controller().plane().AxisStyle, 1);
    EXPECT_EQ(TheDocument().plane.FAxisWidth, 3);
    EXPECT_EQ(TheDocument().plane.psmesh, 1);
}

TEST_F(OptionsDialogTest, EveryControlIsNamed) {
    OptionsDialog dialog(controller(), nullptr);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // Only combo boxes and check boxes are required to carry an accessible name here.
        if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QCheckBox*>(control)) continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
}

} // namespace
} // namespace veltar
