#pragma once
// The script compiler's messages, exactly as the user sees them.

#include <QString>

namespace veltar::scriptmsg {

inline const QString ForNextMismatch = QStringLiteral("For と Next が対応していない");
inline const QString InvalidExpression = QStringLiteral("無効な式です");
inline const QString InvalidFigureName = QStringLiteral("無効な図形名です");
inline const QString CloseMissing = QStringLiteral("\")\"がない");
inline const QString InvalidPosition = QStringLiteral("不正な位置にあります");
inline const QString InvalidCommand = QStringLiteral("無効な命令です");
inline const QString TooManyArguments = QStringLiteral("引数が多すぎます");
inline const QString InvalidParameter = QStringLiteral("無効なパラメータです");
inline const QString InvalidScriptName = QStringLiteral("無効なスクリプト名です");
inline const QString SyntaxError = QStringLiteral("文法エラー：");
inline const QString InvalidVariableName = QStringLiteral("無効な変数名です");
// The question a Pause ends with.
inline const QString ContinueQuestion = QStringLiteral("続けますか");

// Two messages of our own: a block that outgrows the compiler's fixed
// tables is refused as a whole instead of being compiled in part.
inline const QString BlockTooLong = QStringLiteral("スクリプトが長すぎます");
inline const QString ForTooDeep = QStringLiteral("For のネストが深すぎます");

} // namespace veltar::scriptmsg
