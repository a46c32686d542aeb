#pragma once
// Runs a desktop helper program (update-mime-database, xdg-mime, …).

#include <QString>
#include <QStringList>

namespace veltar {

// Runs `tool` with `arguments` when it is on the PATH and waits for it (at
// most 30 s); true when it ran and exited with status 0.
bool RunExternalTool(const QString& tool, const QStringList& arguments);

} // namespace veltar
