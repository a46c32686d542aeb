// Where the sample drawings are found.

#include "ui/settings/SampleFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace veltar {
namespace {

// Without share/veltar/samples beside bin, the source tree's samples are found. Once that folder
// exists, it is returned as a cleaned path.
TEST(SampleFolder, TheInstalledFolderComesFirstThenTheSourceTree) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    const QString programFolder = prefix.filePath("bin");
    const QString source = SampleFolderOf(programFolder);
    EXPECT_TRUE(QDir(source).exists("parabola.vlt")) << source.toStdString();

    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/veltar/samples"));
    EXPECT_EQ(SampleFolderOf(programFolder), QDir::cleanPath(prefix.filePath("share/veltar/samples")));
}

} // namespace
} // namespace veltar
