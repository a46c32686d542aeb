#pragma once
// The per-user settings store: the native settings file of the user's
// configuration folder ($XDG_CONFIG_HOME/VELTAR/VELTAR.conf, by default
// ~/.config/VELTAR/VELTAR.conf).  A file that cannot be read or written is
// skipped silently: reading finds the defaults, writing is lost.

#include <QSettings>

#include <memory>

namespace veltar {

std::unique_ptr<QSettings> OpenUserSettings();

// DeleteSettings ("既定値の初期化"): removes every stored value, without
// asking; the next reading finds the defaults.
void DeleteSettings(QSettings& settings);

} // namespace veltar
