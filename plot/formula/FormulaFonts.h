#pragma once
// The fonts of one layout and their metrics, made once per layout run (the
// cache lives as long as the run; nothing is kept between formulas).

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <tuple>

namespace veltar {

// The family of the Japanese words of the geometric functions; the program's
// font substitutions map it to IPA P Mincho.
inline const QString kFormulaJapaneseFamily = QStringLiteral("ＭＳ Ｐ明朝");

class FormulaFonts {
public:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };

    // `family` at a cell height of `cellHeight` pixels (at least 1).
    const Face& face(const QString& family, int cellHeight, bool italic, bool bold);

private:
    std::map<std::tuple<QString, int, bool, bool>, Face> faces_;
};

} // namespace veltar
