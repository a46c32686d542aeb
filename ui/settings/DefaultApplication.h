#pragma once
// The default application of a MIME type in the user's mimeapps.list
// ($XDG_CONFIG_HOME/mimeapps.list, default ~/.config/mimeapps.list).

#include <QString>

namespace veltar {

QString UserMimeAppsList();
// Makes `desktopId` the default of `mimeType` (through xdg-mime when present).
void SetDefaultApplication(const QString& mimeType, const QString& desktopId);
// Removes every entry of `mimeType` from the list's groups.
void DropDefaultApplication(const QString& mimeType);

} // namespace veltar
