#pragma once
// The "環境設定" (settings) submenu: the stored defaults and the association
// of ".vlt" files with this program.

class QMenu;

namespace veltar {

// Adds the submenu with its four entries to `menu`.
void AddSettingsMenu(QMenu& menu);

} // namespace veltar
