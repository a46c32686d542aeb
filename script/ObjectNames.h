#pragma once
// Object names in the argument lists of the script commands (ClrAImg(names),
// ShowObj(names), SetColor(name, E) and their kin): a point letter, or a
// graph "y1".."y20", an implicit function "C1".."C9" or a connected figure
// "L1".."L30" (the first letter in either case).

#include <QString>
#include <QStringList>

#include <optional>

namespace veltar {

enum class ScriptObjectKind { Point, Graph, Implicit, Figure };

struct ScriptObject {
    ScriptObjectKind kind;
    int number; // point slot 1..22, graph 1..20, implicit function 1..9, figure 1..30
    friend bool operator==(const ScriptObject&, const ScriptObject&) = default;
};

// The object a trimmed name names: one character is a point letter among
// "PQRSTUVABCDEFGHIJKLMNO" (exact case); a longer name is a kind letter
// followed by a decimal number of at most 10 digits in the kind's range.
std::optional<ScriptObject> ObjectOfName(const QString& name);
// The names of a list: cut at every "," and trimmed.
QStringList ObjectNamePieces(const QString& list);

} // namespace veltar
