// Damaged projects that once crashed, hung or changed on every save: each is
// exported at once, and a project's afterimages settle from the first re-save
// on.

#include "app/tests/ProgramRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace veltar {
namespace {

using testing::ProgramRun;
using testing::RunVeltar;

QString Fixture(const char* name) {
    return QStringLiteral(VELTAR_APP_TEST_DATA "/") + QString::fromUtf8(name);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HostileExport : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    static ProgramRun Export(const QString& output, const QString& project) {
        return RunVeltar({"--export", output.toStdString(), project.toStdString()});
    }

    QTemporaryDir folder_;
};

// The whole run, with the start of the program (half a second on a loaded
// machine), stays far below the time the hanging files took (more than 15 s).
TEST_P(HostileExport, IsExportedQuickly) {
    const QString output = Path("out.png");
    QElapsedTimer timer;
    timer.start();
    const ProgramRun run = Export(output, Fixture(GetParam()));
    EXPECT_LT(timer.elapsed(), 3000);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(QImage(output).isNull());
}

INSTANTIATE_TEST_SUITE_P(FoundFiles, HostileExport,
                         ::testing::Values("axis-x-numberr-2147483647-png-hang.vlt",
                                           "mutation-numberr-huge-png-hang.vlt",
                                           "axis-x-vlow-above-vhigh-png-abort.vlt",
                                           "axis-x-vlow-minus-1000000-png-segv.vlt",
                                           "mutation-segments-count-line-swap-png-abort.vlt",
                                           "vla-first-resave-adds-point-record.vlt"),
                         [](const auto& info) { return "File" + std::to_string(info.index); });

// The original's afterimages are damaged (an unreadable number in the origin
// of the first frame, a point and a parameter slot out of range): the first
// save leaves that out, and every later save writes the same bytes again.
TEST_F(HostileExport, AfterimagesSettleFromTheFirstResave) {
    QFile::copy(Fixture("vla-first-resave-adds-point-record.vlt"), Path("original.vlt"));
    QFile::copy(Fixture("vla-first-resave-adds-point-record.vla"), Path("original.vla"));
    const char* names[] = {"original.vlt", "first.vlt", "second.vlt", "third.vlt"};
    for (int k = 1; k < 4; ++k) {
        const ProgramRun run = Export(Path(names[k]), Path(names[k - 1]));
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const QByteArray first = Bytes(Path("first.vla"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, Bytes(Path("original.vla")));
    EXPECT_EQ(Bytes(Path("second.vla")), first);
    EXPECT_EQ(Bytes(Path("third.vla")), first);
    EXPECT_EQ(Bytes(Path("second.vlt")), Bytes(Path("first.vlt")));
}

} // namespace
} // namespace veltar
