// The file association of the current user, written under temporary
// XDG_DATA_HOME and XDG_CONFIG_HOME folders.

#include "ui/settings/FileAssociation.h"
#include "ui/settings/DefaultApplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace veltar {
namespace {

// Returns an empty string when the file cannot be opened, so contains() checks on a missing file
// fail instead of erroring.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates the parent folders first. The ASSERT_TRUE only returns from this helper, so the calling
// test goes on even if the write failed.
void WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Points one XDG variable at a folder for the test's lifetime.
class ScopedEnvironment {
public:
    // Records whether the variable existed as well as its old value, so the destructor can restore
    // exactly. A variable that was unset becomes unset again rather than set to an empty value.
    ScopedEnvironment(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    // Restores in the destructor, so the variable is reset even when an assertion ends the test
    // early.
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the fixture passes string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Members are built in declaration order, so both temporary folders exist before the variables are
// pointed at them. Destruction runs in reverse, so the variables are restored before the folders
// are deleted.
class FileAssociation : public ::testing::Test {
protected:
    QTemporaryDir data;
    QTemporaryDir config;
    ScopedEnvironment dataHome{"XDG_DATA_HOME", data.path()};
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path()};
    // Used only as text written into the desktop entry; the test never runs it.
    const QString program = "/opt/veltar/bin/veltar";

    // Asks again on each call, so the paths follow whatever the XDG variables hold at that moment.
    AssociationFiles files() const { return UserAssociationFiles(); }
};

TEST_F(FileAssociation, RegisteringWritesTheTypeTheEntryAndTheDefault) {
    // The folders are fresh, so nothing may count as registered before the first call.
    ASSERT_FALSE(IsFileTypeRegistered());
    ASSERT_TRUE(RegisterFileType(program));
    EXPECT_TRUE(IsFileTypeRegistered());
    EXPECT_EQ(files().mimePackage, data.filePath("mime/packages/veltar-project.xml"));
    EXPECT_EQ(files().desktopEntry, data.filePath("applications/veltar.desktop"));

    const QString type = ReadText(files().mimePackage);
    EXPECT_TRUE(type.contains("<glob pattern=\"*.vlt\"/>"));
    EXPECT_TRUE(type.contains("type=\"application/x-veltar-project\""));

    const QString entry = ReadText(files().desktopEntry);
    // The newlines on both sides make this match a whole line of the entry, not a fragment.
    EXPECT_TRUE(entry.contains("\nExec=/opt/veltar/bin/veltar %f\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-veltar-project;\n"));
    EXPECT_TRUE(ReadText(UserMimeAppsList()).contains("application/x-veltar-project=veltar.desktop;"));

    // The validator is optional; where it is not installed the check is skipped.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        EXPECT_EQ(QProcess::execute(validator, {files().desktopEntry}), 0);
    }
    // With shared-mime-info present, the user's database knows the extension.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        // This holds only if registering also refreshed the user's MIME database under the data
        // folder.
        EXPECT_TRUE(ReadText(data.filePath("mime/globs2")).contains("application/x-veltar-project:*.vlt"));
    }
}

TEST_F(FileAssociation, UnregisteringRemovesOnlyWhatWasRegistered) {
    // A default for another type is written first, so the list must be edited on unregistering
    // rather than deleted.
    WriteText(UserMimeAppsList(), "[Default Applications]\ntext/plain=editor.desktop;\n");
    ASSERT_TRUE(RegisterFileType(program));
    UnregisterFileType();
    EXPECT_FALSE(IsFileTypeRegistered());
    EXPECT_FALSE(QFile::exists(files().mimePackage));
    EXPECT_FALSE(QFile::exists(files().desktopEntry));
    const QString list = ReadText(UserMimeAppsList());
    EXPECT_FALSE(list.contains("application/x-veltar-project"));
    // The other type's line must survive together with its section header.
    EXPECT_TRUE(list.contains("[Default Applications]\ntext/plain=editor.desktop;"));
}

TEST_F(FileAssociation, TheCommandsAskFirst) {
    QStringList asked;
    // Builds a confirmation callback that records every question and gives a fixed answer. It
    // captures `asked` by reference, so it must not outlive this test.
    auto answer = [&](bool ok) {
        return [&asked, ok](const QString& question) {
            asked << question;
            return ok;
        };
    };

    UnregisterFileTypeCommand(answer(true));
    EXPECT_TRUE(asked.isEmpty()) << "nothing registered: nothing asked";

    // Declining returns false and writes nothing; exactly one question was asked.
    EXPECT_FALSE(RegisterFileTypeCommand(program, answer(false)));
    EXPECT_EQ(asked, QStringList{"\".vlt\"ファイルをVELTARで開くようにします"});
    EXPECT_FALSE(IsFileTypeRegistered());

    EXPECT_TRUE(RegisterFileTypeCommand(program, answer(true)));
    EXPECT_TRUE(IsFileTypeRegistered());

    asked.clear();
    // Declining the removal keeps the registration in place.
    UnregisterFileTypeCommand(answer(false));
    EXPECT_EQ(asked, QStringList{"ファイルの関連付けを削除します"});
    EXPECT_TRUE(IsFileTypeRegistered());
    UnregisterFileTypeCommand(answer(true));
    EXPECT_FALSE(IsFileTypeRegistered());

    // Either file alone counts as registered.
    WriteText(files().desktopEntry, "[Desktop Entry]\n");
    // Only the desktop entry exists now, yet it still counts as registered: one question is asked
    // and the entry is removed.
    asked.clear();
    UnregisterFileTypeCommand(answer(true));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(QFile::exists(files().desktopEntry));
}

// A plain path passes unchanged. A space, quote, dollar or percent makes the whole path quoted.
// Inside the quotes, a quote or dollar gets a backslash that is then doubled, and a percent is
// doubled. For example, /x/"q"/veltar becomes "/x/\\"q\\"/veltar".
TEST(DesktopExec, QuotesWhatTheEntrySyntaxReserves) {
    const std::pair<QString, QString> rows[] = {
        {"/usr/bin/veltar", "/usr/bin/veltar"},
        {"/home/a b/veltar", "\"/home/a b/veltar\""},
        {"/x/\"q\"/veltar", "\"/x/\\\\\"q\\\\\"/veltar\""},
        {"/x/$HOME/veltar", "\"/x/\\\\$HOME/veltar\""},
        {"/x/50%/veltar", "\"/x/50%%/veltar\""},
    };
    // Streams the input path on failure so the failing row can be identified.
    for (const auto& [program, exec] : rows) EXPECT_EQ(DesktopExec(program), exec) << program.toStdString();
}

} // namespace
} // namespace veltar
