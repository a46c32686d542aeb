/*
 * Opens the per-user native settings under organisation and application VELTAR, and clears them
 * with an immediate write to disk.
 */
#include "document/settings/SettingsStore.h"

namespace veltar {

std::unique_ptr<QSettings> OpenUserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("VELTAR"), QStringLiteral("VELTAR"));
}

void DeleteSettings(QSettings& settings) {
    settings.clear();
    settings.sync();
}

} // namespace veltar
