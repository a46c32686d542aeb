// The installed MIME type must recognise project files by name and by their
// first line in each encoding the program writes or reads.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kProjectType = "application/x-veltar-project";

class ProjectMimeType : public ::testing::Test {
protected:
    // The database reads the data folders once per process: point the user's
    // folder at a copy of the package file before the first look-up.
    static void SetUpTestSuite() {
        dataHome_ = new QTemporaryDir;
        const QString packages = dataHome_->filePath(QStringLiteral("mime/packages"));
        ASSERT_TRUE(QDir().mkpath(packages));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELTAR_MIME_FILE), packages + QStringLiteral("/veltar-project.xml")));
        qputenv("XDG_DATA_HOME", dataHome_->path().toUtf8());
    }
    static void TearDownTestSuite() {
        delete dataHome_;
        dataHome_ = nullptr;
    }

    static QTemporaryDir* dataHome_;
};
QTemporaryDir* ProjectMimeType::dataHome_ = nullptr;

QByteArray Utf16LeWithBom(const QString& text) {
    QByteArray bytes("\xff\xfe", 2);
    for (QChar c : text) bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

TEST_F(ProjectMimeType, RecognisesTheFirstLine) {
    QMimeDatabase db;
    const QString header = QStringLiteral("Veltar/win 2.9\r\n----------\r\n");
    EXPECT_EQ(db.mimeTypeForData(QByteArray("\xef\xbb\xbf") + header.toUtf8()).name().toStdString(),
              kProjectType);
    EXPECT_EQ(db.mimeTypeForData(Utf16LeWithBom(header)).name().toStdString(), kProjectType);
    EXPECT_EQ(db.mimeTypeForData(header.toLatin1()).name().toStdString(), kProjectType);
}

TEST_F(ProjectMimeType, RecognisesTheExtensionButNotOtherHeaders) {
    QMimeDatabase db;
    EXPECT_EQ(db.mimeTypeForFile(QStringLiteral("二次関数.vlt"), QMimeDatabase::MatchExtension)
                  .name()
                  .toStdString(),
              kProjectType);
    EXPECT_NE(db.mimeTypeForData(QByteArray("Veltar/vla 3.0")).name().toStdString(), kProjectType);
    EXPECT_NE(db.mimeTypeForData(QByteArray("\xff\xfeV\0e\0l\0", 8)).name().toStdString(), kProjectType);
}

} // namespace
