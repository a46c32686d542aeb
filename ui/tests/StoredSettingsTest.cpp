// The user's settings applied to new documents, saved by the menu commands
// and at close, with the settings store in a temporary folder.

#include "ui/settings/StoredSettings.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/settings/SettingsStore.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/ScaleT.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace veltar {
namespace {

// Forwards the hook to ApplyStoredOptions. The tests show that once it is installed, newDocument
// picks up the stored defaults.
class StoredOptionsHooks : public DocumentHooks {
public:
    void applyStoredOptions() override { ApplyStoredOptions(); }
};

class StoredSettings : public ::testing::Test {
protected:
    QTemporaryDir folder;
    StoredOptionsHooks hooks;

    void SetUp() override {
        // Points the native user-scope store at the temporary folder, so tests never read or write
        // the real user settings; storeFile names the file that then appears there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        ResetStoredWindowState();
        // Presentation mode and axis style live outside the document, so each test sets them back
        // itself.
        Screen().PresentationMode = 0;
        GraphScale().AxisStyle = 0;
        SetDocumentHooks(&hooks);
        newDocument();
    }
    void TearDown() override {
        // The hooks are removed before the closing reset, so that reset does not apply options
        // from a store that is about to be deleted.
        SetDocumentHooks(nullptr);
        ResetStoredWindowState();
        Screen().PresentationMode = 0;
        GraphScale().AxisStyle = 0;
        newDocument();
    }

    static void newDocument() {
        ResetEngineSettings();
        ResetEvalState();
        ResetDocument();
    }
    QString storeFile() const { return folder.filePath("VELTAR/VELTAR.conf"); }
};

TEST_F(StoredSettings, AnEmptyStoreStartsANewDocumentWithTheDefaults) {
    const Document& d = TheDocument();
    EXPECT_EQ(d.TableRows, 201);
    EXPECT_EQ(d.TableCols, 10);
    EXPECT_EQ(Doc().TableCells.rows, 201);
    EXPECT_EQ(d.options.NumberOfAimg, 3001);
    EXPECT_EQ(double(d.xAxis.Low), -5);
    EXPECT_EQ(double(d.yAxis.High), 5);
    EXPECT_EQ(d.xAxis.VHigh, 800);
    EXPECT_EQ(d.yAxis.VHigh, 800);
    EXPECT_EQ(d.panels.groupPosition, PanelLayout::NaturalPositions());
    // Reading an empty store must not create the settings file.
    EXPECT_FALSE(QFile::exists(storeFile())) << "reading writes nothing";
}

TEST_F(StoredSettings, TheCurrentStateBecomesTheDefaultsOfEveryNewDocument) {
    Document& d = TheDocument();
    d.options.ArcSize = 90;
    d.TableRows = 30;
    d.xAxis.Low = -2;
    d.xAxis.High = 2;
    d.yAxis.Letter = std::u16string(1, u'Y');
    d.DefaultSegStyle.Colorno = 0x00BF00;
    Settings().LogMode = 1;
    GraphScale().AxisStyle = 1;
    StoredWindowState().MarkerColorNo = 2;
    // Saves values from the document, Settings, GraphScale and the window state together; the file
    // must exist afterwards.
    SaveCurrentAsDefaults();
    ASSERT_TRUE(QFile::exists(storeFile()));
    ResetStoredWindowState();
    LoadStoredWindowState();
    EXPECT_EQ(StoredWindowState().MarkerColorNo, 2);

    // Axis style is cleared by hand so the check after newDocument proves the value came back from
    // the store.
    GraphScale().AxisStyle = 0;
    newDocument();
    EXPECT_EQ(d.options.ArcSize, 90);
    EXPECT_EQ(d.TableRows, 30);
    EXPECT_EQ(Doc().TableCells.rows, 30);
    EXPECT_EQ(double(d.xAxis.Low), -2);
    EXPECT_EQ(double(d.xAxis.High), 2);
    EXPECT_EQ(d.yAxis.Letter, u"Y");
    EXPECT_EQ(d.DefaultSegStyle.Colorno, 0x00BF00);
    EXPECT_EQ(Settings().LogMode, 1);
    EXPECT_EQ(GraphScale().AxisStyle, 1);

    // InitialiseDefaults drops the saved defaults, and the next document gets the built-in values
    // again: ArcSize 40, 201 rows, x from -5, LogMode 2.
    InitialiseDefaults();
    newDocument();
    EXPECT_EQ(d.options.ArcSize, 40);
    EXPECT_EQ(d.TableRows, 201);
    EXPECT_EQ(double(d.xAxis.Low), -5);
    EXPECT_EQ(Settings().LogMode, 2);
}

TEST_F(StoredSettings, TheWindowStateIsWrittenAtCloseAndReadAtStart) {
    StoredWindowState().GraphIsLeft = false;
    StoredWindowState().PrintSize = 40;
    TheDocument().options.BGMode = 2;
    TheDocument().options.VectorOn = false;
    Screen().PresentationMode = 0.5;
    SaveStoredWindowState();

    ResetStoredWindowState();
    Screen().PresentationMode = 0;
    LoadStoredWindowState();
    EXPECT_FALSE(StoredWindowState().GraphIsLeft);
    EXPECT_EQ(StoredWindowState().PrintSize, 40);
    EXPECT_EQ(Screen().PresentationMode, 0.5);
    // Even after a reset, the font entry is not empty, because it falls back to the system font.
    EXPECT_FALSE(StoredWindowState().SctickerEdit.empty()) << "the system font by default";
    // The document's share outlives the reset of a new document.
    newDocument();
    // BGMode and VectorOn were changed only before the save, so their surviving newDocument shows
    // they are read from the stored window state.
    EXPECT_EQ(TheDocument().options.BGMode, 2);
    EXPECT_FALSE(TheDocument().options.VectorOn);
}

TEST_F(StoredSettings, AfterInitialisingTheStateIsWrittenAgainAtClose) {
    SaveCurrentAsDefaults();
    InitialiseDefaults();
    // After InitialiseDefaults the store holds no keys at all.
    EXPECT_TRUE(OpenUserSettings()->allKeys().isEmpty());
    SaveStoredWindowState();
    const QStringList groups = OpenUserSettings()->childGroups();
    // Saving the window state writes only the Option and State groups and nothing at the top
    // level; Option holds a Font subgroup.
    EXPECT_EQ(groups, (QStringList{"Option", "State"}));
    EXPECT_EQ(OpenUserSettings()->childKeys().size(), 0);
    auto settings = OpenUserSettings();
    settings->beginGroup("Option");
    EXPECT_EQ(settings->childGroups(), QStringList{"Font"});
}

} // namespace
} // namespace veltar
