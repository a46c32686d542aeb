/*
 * Registers Qt font substitutions so requests for the named Japanese fonts use the IPA fonts.
 */
#include "ui/FontSubstitutes.h"

#include <QFont>

namespace veltar {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

} // namespace veltar
