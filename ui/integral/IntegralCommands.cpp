/*
 * Changes the document's definite-integral interval for the integral window. Every change goes
 * through the controller: apply for changes made while dragging and picking, commit for a typed
 * bound. Each change sets ObjectsChanged in the change marks. Bound texts are compiled into a
 * fresh function before the controller call, so the callback only assigns the result. Choosing
 * graphs and the area mode share one helper. The slice count also marks every use of the Intgr
 * token.
 */
#include "ui/integral/IntegralCommands.h"

#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/NumberText.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"
#include "ui/integral/IntegralValues.h"

#include <QStringList>

#include <functional>

namespace veltar {

namespace {

// Interval changes that only the shading and the window's values follow.
void ChangeInterval(DocumentController& controller, const std::function<void(Tinterval&)>& change) {
    // Runs under Change::Definitions like the other interval edits, and the callback returns true
    // after changing the interval.
    controller.apply(Change::Definitions, [&](ChangeTracking& marks) {
        change(Doc().Interval);
        marks.ObjectsChanged = true;
        return true;
    });
}

// Gives a reference into the document's interval, Efunc for the upper bound and Sfunc for the
// lower, so callers assign in place.
TVeltarfunction& Bound(bool upper) {
    return upper ? Doc().Interval.Efunc : Doc().Interval.Sfunc;
}

TVeltarfunction CompiledBound(const QString& text) {
    TVeltarfunction bound;
    bound.TextType = text.toStdU16String();
    // Compiled before any controller call, so the document is touched only when the result is
    // assigned.
    CompileText(bound, mode::Plain, false);
    return bound;
}

// The shortest text that reads back as the same number.
QString NumberText(Extended x) {
    return QString::fromStdString(FormatNumber(x));
}

} // namespace

// Graph numbers are stored as given, with 0 meaning none, and no range check is made here.
void ChooseShownGraph(DocumentController& controller, int graph) {
    ChangeInterval(controller, [graph](Tinterval& interval) { interval.DFuncno = graph; });
}

void ChooseSubtractedGraph(DocumentController& controller, int graph) {
    ChangeInterval(controller, [graph](Tinterval& interval) { interval.SFuncno = graph; });
}

void ChooseAreaMode(DocumentController& controller, bool area) {
    ChangeInterval(controller, [area](Tinterval& interval) { interval.AreaQ = area; });
}

SliceInput SetSliceCount(DocumentController& controller, const QString& text) {
    // A blank or whitespace-only text returns before parsing, so the document is untouched and no
    // message is due.
    if (text.trimmed().isEmpty()) return SliceInput::Ignored;
    const std::optional<int> count = ParseSliceCount(text);
    // For example "0", "201" or "abc" are refused here, before any change, while " 12 " is trimmed
    // to 12 and accepted.
    if (!count) return SliceInput::Refused;
    controller.apply(Change::Definitions, [&](ChangeTracking& marks) {
        Doc().Interval.SliceNo = *count;
        // Marking Intgr makes the formulas that use it be computed again with the new count.
        marks.MarkChanged(tk::Intgr);
        marks.ObjectsChanged = true;
        return true;
    });
    return SliceInput::Accepted;
}

void SetBoundText(DocumentController& controller, bool upper, const QString& text) {
    const TVeltarfunction compiled = CompiledBound(text);
    // Commit records the typed text as one edit, whereas SetIntervalEnd uses apply and leaves the
    // recording to the graph window's drag.
    controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
        Bound(upper) = compiled;
        marks.ObjectsChanged = true;
        return true;
    });
}

void SetIntervalEnd(DocumentController& controller, bool upper, Extended x) {
    // Writing the world x as its shortest number text keeps the bound a single constant, so
    // BoundDraggable still accepts it after the drop.
    const TVeltarfunction compiled = CompiledBound(NumberText(x));
    controller.apply(Change::Definitions, [&](ChangeTracking& marks) {
        Bound(upper) = compiled;
        marks.ObjectsChanged = true;
        return true;
    });
}

bool BoundDraggable(const TVeltarfunction& bound) {
    // A hidden bound is never draggable, whatever its text.
    if (!bound.visible) return false;
    std::string number;
    for (const char16_t ch : bound.TextType) {
        // Blanks, parentheses and commas are dropped, so "(1.5)" is tested as "1.5".
        if (ch == u' ' || ch == u'(' || ch == u')' || ch == u',') continue;
        // Any character at 0x80 or above rejects the bound, so the char conversion below only ever
        // sees ASCII.
        if (ch >= 0x80) return false;
        number.push_back(char(ch));
    }
    return ParseNumber(number).has_value();
}

// The texts go unchanged to SetBoundText when picked from a bound button's menu.
QStringList LowerBoundPresets() {
    return {QStringLiteral("-1"),  QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-Pi/2"),
            QStringLiteral("-Pi"), QStringLiteral("a"), QStringLiteral("s")};
}

QStringList UpperBoundPresets() {
    return {QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("Pi/2"),
            QStringLiteral("Pi"), QStringLiteral("b"), QStringLiteral("t")};
}

} // namespace veltar
