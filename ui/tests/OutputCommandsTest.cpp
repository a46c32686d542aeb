// The output entries of the main menu and tool bar as a user drives them,
// with a stand-in for the file dialogs: a picture saved by the chosen filter,
// a picture series started and stopped, the sound saved, printing through
// the dialog "画面印刷", the copy menu's stored mode, and the frames a
// script's refresh commands add to a series.
#include "ui/output/OutputCommands.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/tests/PlotFixture.h"
#include "script/sound/SynthesizeSound.h"
#include "script/sound/TSound.h"
#include "ui/controller/DocumentController.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/mainmenu/MainMenu.h"
#include "ui/output/PictureFilters.h"
#include "ui/output/PictureSeries.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/EditorOpener.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptSession.h"
#include "ui/settings/StoredSettings.h"
#include "ui/tests/OutsideReader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace veltar {
namespace {

using testing::HasProgram;
using testing::RunReader;

// Answers the save dialogs with a fixed name and filter and remembers what was asked.
class ChooserStandIn : public FileChooser {
public:
    // Records the caption, start path and filter list of each request, writes the preset filter
    // index back through the reference parameter, and returns the preset answer. With answer left
    // empty, the menu treats the dialog as cancelled.
    QString saveFileWithFilter(QWidget*, const QString& caption, const QString& start,
                               const QStringList& filters, int& filterIndex) override {
        asked << caption;
        askedStart = start;
        askedFilters = filters;
        // filterIndex is how the menu learns which filter was picked, so a test can name a file
        // "drawing.png" yet choose the Gif filter.
        filterIndex = filter;
        return answer;
    }
    QString answer;
    int filter = 0;
    // Grows by one caption per dialog shown, so comparing it to a one-entry list proves the dialog
    // was opened exactly once.
    QStringList asked;
    QString askedStart;
    QStringList askedFilters;
};

// Linear search by filter name. It returns -1 when no filter has that name, and that -1 would then
// be handed to the menu as the chosen index.
int FilterIndex(const std::vector<PictureFilter>& filters, const char* name) {
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (filters[i].name == QLatin1String(name)) return int(i);
    return -1;
}

// Presses "O K" on the next message box and keeps its text.
void AnswerNextMessage(QString& text) {
    // A zero-delay timer fires only once an event loop runs, here the modal box's own loop. It
    // must therefore be armed before the trigger() call that opens the box, because that call does
    // not return until the box closes.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failing ASSERT inside the lambda only returns from the lambda, so the box stays open
        // and text stays empty for the caller's comparison.
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->accept();
    });
}

class OutputCommandsTest : public testing::PlotTest {
protected:
    // Global picture-series, sound and stored window state are reset first so nothing from an
    // earlier test leaks in. Then a 200 x 150 area spanning -5..5 on both axes is set up with the
    // graph y1 = a x. The panel and menu are built over the controller, and one forced redraw
    // gives the copy and save commands a finished drawing.
    void SetUp() override {
        PlotTest::SetUp();
        ResetPictureSeries();
        ResetSound();
        ResetStoredWindowState();
        ASSERT_TRUE(folder.isValid());
        // The controller is created only after the base fixture's setup has run.
        made.emplace();
        Plane(200, 150, -5, 5, -5, 5);
        Graph(1, u"a x", 0x0000FF);
        panel = std::make_unique<DataPanel>(*made, editors);
        menu = new MainMenu(*panel, chooser);
        // Lets the panel and menu pick up the document as if it had just been loaded.
        emit made->documentReplaced();
        made->redrawNow(true);
    }
    // The same globals are reset again so the next test, in any fixture, starts clean.
    void TearDown() override {
        ResetPictureSeries();
        ResetSound();
        ResetStoredWindowState();
    }
    // Looks the action up by its visible caption. A missing caption is reported with its text, but
    // the null pointer is still returned to the caller.
    QAction* Menu(const char16_t* caption) {
        QAction* action = menu->action(QString::fromUtf16(caption));
        EXPECT_NE(action, nullptr) << QString::fromUtf16(caption).toStdString();
        return action;
    }
    // Raises parameter a (slot 1) by one and redraws at once. Each call is one redraw, which an
    // active series stores as one frame.
    void Step() {
        made->setParameterValue(1, Doc().Prm(1).Value + 1);
        made->redrawNow();
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // QDir lists by name by default, which the ordered QStringList comparisons rely on.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
    std::optional<DocumentController> made;
    EditorOpener editors;
    ChooserStandIn chooser;
    std::unique_ptr<DataPanel> panel;
    MainMenu* menu = nullptr;
};

// The typed name ends in .png but the Gif filter is chosen, so the file must appear as
// drawing.gif. The chosen filter's extension replaces the typed one. A 200 x 150 area yields a 201
// x 151 picture.
TEST_F(OutputCommandsTest, APictureIsSavedUnderTheChosenFiltersExtension) {
    chooser.answer = Path("drawing.png");
    chooser.filter = FilterIndex(PictureFilters(), "Gif");
    Menu(u"画像の保存")->trigger();
    EXPECT_EQ(chooser.asked, QStringList{QStringLiteral("画像の保存")});
    EXPECT_TRUE(chooser.askedStart.endsWith(QStringLiteral("/image")));
    EXPECT_EQ(chooser.askedFilters.first(), QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("drawing.gif")});
    // Skipping only after the earlier expectations keeps the file-name checks running even where
    // ImageMagick is missing.
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    EXPECT_EQ(RunReader(QStringLiteral("identify"),
                        {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), Path("drawing.gif")})
                  .out,
              QStringLiteral("GIF 201x151"));
}

// The answer "a" with the PNG filter gives the pattern a0000.png, a0001.png and so on. Starting
// the series writes no file. Each of the three steps writes one frame, and the step after stopping
// writes none, so exactly three files remain.
TEST_F(OutputCommandsTest, ASeriesRecordsEveryRedrawUntilStoppedFromTheToolBar) {
    chooser.answer = Path("a");
    chooser.filter = FilterIndex(SeriesFilters(), "PNG");
    QAction* series = Menu(u"画像の連続保存");
    QAction* stop = Menu(u"保存の停止");
    // Stop is disabled until a series runs, then enabled and checked while it records.
    EXPECT_FALSE(stop->isEnabled());
    QString notice;
    AnswerNextMessage(notice);
    series->trigger();
    EXPECT_EQ(notice, QStringLiteral("以後アクションごとに，\"axxxx.png\"のファイル名で記録されます"));
    EXPECT_TRUE(series->isChecked());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_TRUE(stop->isChecked());
    for (int i = 0; i < 3; ++i) Step();
    stop->trigger();
    EXPECT_FALSE(series->isChecked());
    EXPECT_FALSE(stop->isEnabled());
    Step();
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("a0000.png"), QStringLiteral("a0001.png"),
                                    QStringLiteral("a0002.png")}));
}

// The first trigger is cancelled and must leave recording off. The second records into one
// animated file: the name film.png with the WebP filter becomes film.webp. The two steps become
// two frames, and saving a single picture ends the series.
TEST_F(OutputCommandsTest, CancellingTheSeriesDialogLeavesRecordingOffAndSavingAPictureEndsASeries) {
    QAction* series = Menu(u"画像の連続保存");
    series->trigger(); // the stand-in answers "": cancelled
    EXPECT_FALSE(series->isChecked());
    EXPECT_FALSE(menu->outputs().recording());

    chooser.answer = Path("film.png");
    chooser.filter = FilterIndex(SeriesFilters(), "WebP");
    QString notice;
    AnswerNextMessage(notice);
    series->trigger();
    EXPECT_EQ(notice, QStringLiteral("以後アクションごとに，\"film.webp\"のファイル名で記録されます"));
    Step();
    Step();
    chooser.answer = Path("still.png");
    chooser.filter = FilterIndex(PictureFilters(), "PNG");
    Menu(u"画像の保存")->trigger();
    EXPECT_FALSE(menu->outputs().recording());
    EXPECT_FALSE(series->isChecked());
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("film.webp"), QStringLiteral("still.png")}));
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    const auto frames = RunReader(QStringLiteral("identify"),
                                  {QStringLiteral("-format"), QStringLiteral("%m "), Path("film.webp")});
    // The format string prints the format once per frame, so two words mean two frames in
    // film.webp.
    EXPECT_EQ(frames.out.split(u' ', Qt::SkipEmptyParts).size(), 2) << frames.out.toStdString();
}

// The sound entry's enabled state is refreshed only when the File menu is about to show, so
// aboutToShow is emitted by hand before and after a sound is made.
TEST_F(OutputCommandsTest, SaveSoundIsOfferedOnceASoundWasMadeAndWritesAWaveFile) {
    QAction* save = Menu(u"音の保存");
    // The first object the action is attached to is taken as the File menu.
    QMenu* file = qobject_cast<QMenu*>(save->associatedObjects().value(0));
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->statusTip(), QStringLiteral("最後にPlayしたwaveデータの保存"));
    TVeltarfunction s, e, f;
    s.TextType = u"0";
    e.TextType = u"0.5";
    f.TextType = u"sin(880 pi x)";
    // Start time 0, end time 0.5 and the wave sin(880 pi x) are each compiled before synthesis,
    // which needs their compiled form.
    for (TVeltarfunction* g : {&s, &e, &f}) ASSERT_TRUE(CompileText(*g, mode::Plain, false).ok);
    SoundLocals locals;
    SynthesizeSound(kSoundTimeIsX, s, e, f, locals, false, true, nullptr);
    emit file->aboutToShow();
    EXPECT_TRUE(save->isEnabled());
    chooser.answer = Path("tone.snd");
    save->trigger();
    EXPECT_EQ(chooser.asked, QStringList{QStringLiteral("音の保存")});
    EXPECT_EQ(chooser.askedFilters, QStringList{QStringLiteral("Wave files (*.wav)")});
    EXPECT_TRUE(chooser.askedStart.endsWith(QStringLiteral("/sound")));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("tone.wav")});
    if (!HasProgram(QStringLiteral("soxi"))) GTEST_SKIP() << "sox is not installed";
    // The file covers the span 0 to 0.5, and soxi -s must report 11025 samples for it. The typed
    // .snd extension is replaced by .wav.
    EXPECT_EQ(RunReader(QStringLiteral("soxi"), {QStringLiteral("-s"), Path("tone.wav")}).out.trimmed(),
              QStringLiteral("11025"));
}

// The printer is pointed at a PDF file so accepting the dialog prints without hardware. The test
// also expects the print to reset the mouse mode from Zoom to Normal and to store 10 as the print
// mode.
TEST_F(OutputCommandsTest, PrintingThroughTheDialogWritesThePdfAndStoresTheChoice) {
    QPrinter& printer = menu->outputs().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("print.pdf"));
    made->setMouseMode(MouseMode::Zoom);
    QStringList buttons;
    // Runs inside the dialog's modal loop: it checks the title, collects every push button's text
    // and accepts, which starts the print.
    QTimer::singleShot(0, [&buttons] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("画面印刷"));
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
        dialog->accept();
    });
    Menu(u"印刷")->trigger();
    EXPECT_TRUE(buttons.contains(QStringLiteral("印刷プレビュー")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("プリンタ設定")));
    EXPECT_EQ(made->mouseMode(), MouseMode::Normal);
    EXPECT_EQ(StoredWindowState().PrintMode, 10);
    ASSERT_TRUE(QFileInfo::exists(Path("print.pdf")));
    if (!HasProgram(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_TRUE(
        RunReader(QStringLiteral("pdfinfo"), {Path("print.pdf")}).out.contains(QStringLiteral("Pages:")));
}

// Triggering the screen-capture copy stores mode 0 and puts a 201 x 151 image on the clipboard.
// Checking another mode's action by hand is then undone when the copy menu is about to show,
// because the menu re-reads the stored mode. The panel's copy button copies in that stored mode,
// so the clipboard again holds the screen-sized image.
TEST_F(OutputCommandsTest, TheCopyMenuStoresItsModeAndTheButtonCopiesInIt) {
    QAction* capture = Menu(u"グラフ(画面ｷｬﾌﾟﾁｬｰ)");
    capture->trigger();
    EXPECT_EQ(StoredWindowState().CopyMode, 0);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(201, 151));
    QApplication::clipboard()->clear();
    QMenu* copyMenu = qobject_cast<QMenu*>(capture->associatedObjects().value(0));
    ASSERT_NE(copyMenu, nullptr);
    Menu(u"グラフ(高品位カラー)")->setChecked(true);
    emit copyMenu->aboutToShow();
    EXPECT_TRUE(capture->isChecked());
    QToolButton* button = nullptr;
    // If several buttons share the accessible name, the last one found is kept.
    for (QToolButton* candidate : panel->findChildren<QToolButton*>())
        if (candidate->accessibleName() == QStringLiteral("画面コピー")) button = candidate;
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(201, 151));
}

// The series is started directly, without any dialog. Three refresh commands (#Refresh,
// #RefreshSticker, #Draw) must yield three files, so the assignment line adds no frame. The
// collected script errors are printed if the count differs.
TEST_F(OutputCommandsTest, ScriptRefreshCommandsAddOneFrameEachToTheSeries) {
    ThePictureSeries().Start(Path("s.png"));
    std::ostringstream err;
    HeadlessScriptHost host(*made, err);
    ScriptSession session(*made, host);
    ASSERT_TRUE(session.compile({u"#// go", u"#a := 2", u"#Refresh", u"#RefreshSticker", u"#Draw"}));
    session.run(0);
    host.finish(session.runtime());
    ThePictureSeries().Stop();
    // The series is stopped before counting so the last frame has been written.
    EXPECT_EQ(Files().size(), 3) << Files().join(u' ').toStdString() << err.str();
}

} // namespace
} // namespace veltar
