/*
 * Resolves the target of an assignment into a variable code and, for indexed forms, two index
 * texts. VarCode removes the blanks first and then tries, in order, a parameter letter, a local
 * value, a whole point or point component, an indexed P(...) or cell form, and last the subscript
 * forms, taking the first that matches. A name that none of them accepts ends with
 * SubscriptTarget's empty VarTarget.
 */
#include "script/VarCode.h"

#include "engine/evaluation/DocumentSlots.h"
#include "script/ScriptText.h"

#include <optional>

namespace veltar {
namespace {

using namespace scripttext;

// Position 1..24 of an upper-case point letter in PntLetters, 0 for none.
int PointPosition(QChar letter) {
    // PntLetters is scanned up to its terminating zero.
    for (int i = 0; PntLetters[i]; ++i)
        if (QChar(PntLetters[i]) == letter) return i + 1;
    return 0;
}

// 1, 2, 3 for the component letters x, y, r; 0 for none.
int ComponentOf(QChar letter) {
    switch (letter.unicode()) {
    case u'x':
        return 1;
    case u'y':
        return 2;
    case u'r':
        return 3;
    default:
        return 0;
    }
}

int LocalValueCode(const QString& v) {
    static const QString kLocals[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                                      QStringLiteral("w")};
    static const QString kPointForms[] = {QStringLiteral("X.x"), QStringLiteral("X.y"), QStringLiteral("Y.x"),
                                          QStringLiteral("Y.y")};
    // "x", "y", "z" and "w" give LocalX+0..3, and "X.x", "X.y", "Y.x" and "Y.y" give the same four
    // codes in order; "Y.x" is therefore the same code as "z".
    for (int i = 0; i < 4; ++i)
        if (v == kLocals[i] || v == kPointForms[i]) return varcode::LocalX + i;
    return varcode::Invalid;
}

// "Px" is "P.x": an upper-case letter directly followed by a component letter.
QString WithComponentDot(const QString& v) {
    // "Ar" becomes "A.r" and "Xy" becomes "X.y"; only a two-character name with an upper-case
    // first letter is changed.
    if (v.size() == 2 && v[0].isUpper() && ComponentOf(v[1])) return v.left(1) + u'.' + v[1];
    return v;
}

int PointCode(const QString& v) {
    if (v.size() == 1 && PointPosition(v[0]))
        return varcode::WholePoint * varcode::ComponentStep + PointPosition(v[0]);
    if (v.size() == 3 && v[1] == u'.' && PointPosition(v[0]) && ComponentOf(v[2]))
        return ComponentOf(v[2]) * varcode::ComponentStep + PointPosition(v[0]);
    return varcode::Invalid;
}

std::optional<int> CellCode(QStringView name) {
    if (name == u"Cells") return varcode::Cells;
    if (name == u"CellsP") return varcode::CellsP;
    if (name == u"Cell") return varcode::Cell;
    if (name == u"CellP") return varcode::CellP;
    return std::nullopt;
}

// P(i [, k]) [.x|.y|.r] and the cell forms Cells(i [, j]) and its kin.
VarTarget IndexedTarget(const QString& v) {
    ParenGroup group = FirstParenGroup(v);
    // open < 1 rejects a "(" with no name in front of it; an unclosed group is rejected as well.
    if (group.open < 1 || !group.closed) return {};
    QStringList args = SplitArguments(group.inside);
    if (args.size() > 2) return {};
    QStringView name = QStringView(v).left(group.open);
    // A single index gets "0" as its second index.
    QString second = args.size() > 1 ? args[1] : QStringLiteral("0");
    if (name == u"P") {
        if (group.after.isEmpty()) return {varcode::PointByNumber, args[0], second};
        int component = group.after.size() == 2 && group.after[0] == u'.' ? ComponentOf(group.after[1]) : 0;
        if (!component || args.size() > 1) return {};
        // "P(n+1).r" gives {PointByNumber, "n+1", "3"}; a component after a two-index P is
        // rejected.
        return {varcode::PointByNumber, args[0], QString::number(component)};
    }
    std::optional<int> cell = CellCode(name);
    // The cell forms allow nothing after the ")".
    if (!cell || !group.after.isEmpty()) return {};
    return {*cell, args[0], second};
}

// a_n .. t_n are Cell(n, 1..10); A_n, B_n, C_n, P_n, Q_n are CellP(n, 1, 3, 5, 7, 9).
VarTarget SubscriptTarget(const QString& v) {
    if (v.size() < 3 || v[1] != u'_') return {};
    QString index = v.mid(2);
    // The columns run a..e and then p..t: "q_5" gives Cell with index "5" and column "7".
    qsizetype column = QStringLiteral("abcdepqrst").indexOf(v[0]);
    if (column >= 0) return {varcode::Cell, index, QString::number(column + 1)};
    qsizetype pair = QStringLiteral("ABCPQ").indexOf(v[0]);
    // "B_2" gives CellP with index "2" and column "3"; the index text is not checked here and is
    // only compiled as an expression later.
    if (pair >= 0) return {varcode::CellP, index, QString::number(2 * pair + 1)};
    return {};
}

} // namespace

int ScriptParamSlot(const QString& name) {
    QString letter = name;
    // θ is written as @ in the parameter letters; a slot greater than 0 means the name is a
    // parameter.
    letter.replace(u'θ', u'@');
    return ParamSlotOfLetter(letter.toStdU16String());
}

VarTarget VarCode(const QString& target) {
    // Every blank is removed first, so "P . x" resolves as "P.x".
    QString v = WithoutBlanks(target);
    // A parameter letter is tried first, so it takes precedence over every other reading of the
    // same name.
    if (int slot = ScriptParamSlot(v); slot > 0) return {slot, {}, {}};
    if (int local = LocalValueCode(WithComponentDot(v)); local != varcode::Invalid) return {local, {}, {}};
    if (int point = PointCode(WithComponentDot(v)); point != varcode::Invalid) return {point, {}, {}};
    if (VarTarget indexed = IndexedTarget(v); indexed.code != varcode::Invalid) return indexed;
    return SubscriptTarget(v);
}

} // namespace veltar
