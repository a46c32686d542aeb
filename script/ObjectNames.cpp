/*
 * Maps an object name from a script argument to a kind and a number. A single character is looked
 * up among the point letters. A longer name is a kind letter, in either case, followed by a plain
 * decimal number checked against the kind's last number.
 */
#include "script/ObjectNames.h"

#include "engine/evaluation/DocumentSlots.h"

namespace veltar {
namespace {

// The upper limit for "L" names: L1 through L30.
constexpr int kConnectedFigureCount = 30;

std::optional<ScriptObject> PointOfLetter(QChar letter) {
    // Each point slot from 1 to kPntCount is tried, and the first slot whose letter matches wins.
    for (int slot = 1; slot <= kPntCount; ++slot)
        if (letter == QChar(PointLetter(slot))) return ScriptObject{ScriptObjectKind::Point, slot};
    return std::nullopt;
}

struct KindRange {
    ScriptObjectKind kind;
    int last;
};

std::optional<KindRange> KindOfLetter(QChar letter) {
    switch (letter.toLower().unicode()) {
    case u'y':
        return KindRange{ScriptObjectKind::Graph, kYfxCount};
    case u'c':
        return KindRange{ScriptObjectKind::Implicit, kCfnCount};
    case u'l':
        return KindRange{ScriptObjectKind::Figure, kConnectedFigureCount};
    default:
        return std::nullopt;
    }
}

std::optional<qlonglong> DecimalNumber(QStringView digits) {
    // At most 10 digits keeps toLongLong from overflowing; leading zeros are allowed, so "L07" is
    // figure 7, while signs and blanks make the name invalid.
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    return digits.toLongLong();
}

} // namespace

std::optional<ScriptObject> ObjectOfName(const QString& name) {
    // A one-character name never goes through KindOfLetter, so "y" alone is looked up only as a
    // point letter.
    if (name.size() == 1) return PointOfLetter(name[0]);
    if (name.isEmpty()) return std::nullopt;
    std::optional<KindRange> range = KindOfLetter(name[0]);
    std::optional<qlonglong> number = DecimalNumber(QStringView(name).mid(1));
    // Zero and out-of-range numbers fail; "L031" gives 31, which is above 30.
    if (!range || !number || *number < 1 || *number > range->last) return std::nullopt;
    return ScriptObject{range->kind, int(*number)};
}

QStringList ObjectNamePieces(const QString& list) {
    QStringList pieces = list.split(u',');
    // Empty pieces are kept: "A,,B" gives "A", "" and "B".
    for (QString& piece : pieces) piece = piece.trimmed();
    return pieces;
}

} // namespace veltar
