/*
 * Builds the messages that carry numbers by filling the %1, %2… placeholders in order with
 * QString::arg; AreaSizeLimits(100, 100, 4000, 3000) gives "画面サイズは 100×100 から 4000×3000 までです".
 */
#include "document/FileMessages.h"

namespace veltar {

namespace filemsg {

QString AreaSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight) {
    return QStringLiteral("画面サイズは %1×%2 から %3×%4 までです")
        .arg(minWidth)
        .arg(minHeight)
        .arg(maxWidth)
        .arg(maxHeight);
}

QString TableSizeLimited(int rows, int cols) {
    return QStringLiteral("表の大きさを %1 行 %2 列に制限しました").arg(rows).arg(cols);
}

QString AfterimageCapacityLimited(int capacity) {
    return QStringLiteral("残像の保存数を %1 に制限しました").arg(capacity);
}

} // namespace filemsg

} // namespace veltar
