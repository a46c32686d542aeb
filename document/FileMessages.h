#pragma once
// The results of reading and writing project files.  Nothing below the
// windows shows a message: every operation returns the messages the user must
// see, in order, with the kind of box that shows them, and the windows show
// them through the program's one message box.

#include <QString>

#include <vector>

namespace veltar {

enum class MessageKind { Warning = 0, Error = 1, Notice = 2 };

struct FileMessage {
    MessageKind kind = MessageKind::Warning;
    QString text;
    bool operator==(const FileMessage&) const = default;
};

struct FileResult {
    bool ok = true;
    std::vector<FileMessage> messages;

    void add(MessageKind kind, const QString& text) { messages.push_back({kind, text}); }
};

namespace filemsg {

inline const QString CannotHandle = QStringLiteral("このファイルは扱えません");
inline const QString UnsupportedVersion = QStringLiteral("対応できないバージョンです");
inline const QString PictureUnreadable = QStringLiteral("画像データの読出しができません");
inline const QString ReadIncomplete = QStringLiteral("読み出しは完了しませんでした");
inline const QString UnsupportedFormula = QStringLiteral("対応できない数式が含まれています");
inline const QString UnsupportedScript = QStringLiteral("対応できないスクリプトが含まれています");
inline const QString AfterimageUnsupported = QStringLiteral("残像データが対応できないバージョンです");
inline const QString FileMissing = QStringLiteral("ファイルがありません"); // followed by the path
// "画面サイズは %d×%d から %d×%d までです" with the smallest and largest size.
QString AreaSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);

// Messages of this program's own safety bounds: files beyond the bounds the
// reader accepts, values it clamps, and saves that fail.
inline const QString FileTooLarge = QStringLiteral("ファイルが大きすぎます");
QString TableSizeLimited(int rows, int cols);    // "表の大きさを %d 行 %d 列に制限しました"
QString AfterimageCapacityLimited(int capacity); // "残像の保存数を %d に制限しました"
inline const QString AfterimageTooLarge = QStringLiteral("残像データが大きすぎるため読み込みませんでした");
inline const QString SaveFailed = QStringLiteral("保存できませんでした"); // followed by a blank and the path

} // namespace filemsg

} // namespace veltar
