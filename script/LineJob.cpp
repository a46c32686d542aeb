/*
 * LineJob's accessors read the entry at `index`; fail ties each error to that entry's source line,
 * and addExpression appends gfunc arguments in the order it is called.
 */
#include "script/LineJob.h"

#include "engine/compiler/Compiler.h"
#include "script/ScriptMessages.h"
#include "script/ScriptText.h"

namespace veltar {

const QString& LineJob::text() const {
    return entries[std::size_t(index)].text;
}

int LineJob::type() const {
    return entries[std::size_t(index)].type;
}

void LineJob::fail(const QString& message) {
    errors.push_back({message, entries[std::size_t(index)].sourceLine});
}

// Script expressions compile quietly as plain values.
void LineJob::addExpression(const QString& expression) {
    TVeltarfunction f;
    f.TextType = scripttext::TrimmedLeft(expression).toStdU16String();
    // "Popvalue" is matched after the left trim and with exact case.
    if (f.TextType != u"Popvalue" && !CompileText(f, mode::Plain, false).ok) {
        fail(scriptmsg::InvalidExpression);
        // A failed compile is replaced by an empty expression, so later arguments keep their
        // positions.
        f = TVeltarfunction{};
    }
    line.gfunc.push_back(std::move(f));
}

} // namespace veltar
