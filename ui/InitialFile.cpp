#include "ui/InitialFile.h"

#include "document/ProjectFile.h"
#include "ui/FileMessageBox.h"
#include "ui/GraphAreaForm.h"

namespace veltar {

void DrawInitialFile(TGraphAreaForm& form, const QStringList& arguments) {
    if (arguments.isEmpty()) return;
    const FileResult result = OpenProject(arguments.join(QLatin1Char(' ')));
    ShowFileMessages(result);
    if (result.ok) form.ShowOpenedProject();
}

} // namespace veltar
