/*
 * Opens the project named by the program's arguments, shows the file messages, and lets the graph
 * window show the project only when loading succeeded.
 */
#include "ui/InitialFile.h"

#include "document/ProjectFile.h"
#include "ui/FileMessageBox.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/GraphAreaForm.h"

namespace veltar {

void DrawInitialFile(TGraphAreaForm& form, const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    // The arguments are joined with blanks into one path; nothing happens when there are none.
    const FileResult result = form.controller().openProject(arguments.join(QLatin1Char(' ')));
    ShowFileMessages(result);
    if (result.ok) form.ShowOpenedProject();
}

} // namespace veltar
