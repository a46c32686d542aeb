#pragma once
// The line type of one source line of the note text.

#include <QString>

namespace veltar {

// Full-width blanks count as blanks; a leading "#" is removed and the rest
// trimmed on the left.  Returns the type of the first matching keyword rule
// (lt:: in script/LineTypes.h); a "#" line that matches none is lt::Unknown, any
// other line lt::None.  Keywords are compared without regard to letter case.
int ClassifyScriptLine(const QString& line);

} // namespace veltar
