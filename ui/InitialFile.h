#pragma once
// The project named on the command line, opened when the program starts.

#include <QStringList>

namespace veltar {

class TGraphAreaForm;

// Start-up, after the document was reset: when there are `arguments` (the
// program's arguments that are not options), they are joined with single
// blanks into one path, so that a path with blanks may be given unquoted, and
// that project is opened without confirmation (OpenProject).  Its messages
// are shown; after a successful load the graph window shows the project
// (ShowOpenedProject), after a failed one the window stays as it was.
void DrawInitialFile(TGraphAreaForm& form, const QStringList& arguments);

} // namespace veltar
