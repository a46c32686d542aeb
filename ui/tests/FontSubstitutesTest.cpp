/*
 * Checks that after InstallFontSubstitutes has run, each requested family name resolves through
 * Qt's font matching to the expected installed family. Two of the names are written in full-width
 * characters and one in Latin letters. Each row is one instance of a value-parameterized test.
 * PrintTo and the name generator both use the row's ASCII name field, so failure output and test
 * names stay plain identifiers.
 */
#include "ui/FontSubstitutes.h"
#include "ui/tests/QtPrinting.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace veltar {
namespace {

struct FontRow {
    const char* name;
    QString asked;
    QString drawn;
};

void PrintTo(const FontRow& row, std::ostream* os) {
    *os << row.name;
}

class FontSubstitute : public ::testing::TestWithParam<FontRow> {};

// What matters is the font actually used for drawing, not the table entry.
TEST_P(FontSubstitute, ResolvesToAnInstalledIpaFont) {
    InstallFontSubstitutes();
    // QFontInfo reports the family the matcher actually picked for the requested name.
    EXPECT_EQ(QFontInfo(QFont(GetParam().asked)).family(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FontSubstitute,
    ::testing::Values(
        FontRow{"FullWidthGothic", QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        FontRow{"LatinGothic", QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")},
        FontRow{"FullWidthMincho", QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")}),
    [](const ::testing::TestParamInfo<FontRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace veltar
