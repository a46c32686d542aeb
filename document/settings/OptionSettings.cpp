/*
 * Runs the four option groups over TheDocument() in a fixed order: axis options, modes with the
 * engine's Settings(), default styles, then the panel groups. Saving writes the same groups in the
 * same order.
 */
#include "document/settings/OptionSettings.h"

#include "document/Document.h"
#include "document/settings/OptionParts.h"
#include "engine/evaluation/EngineSettings.h"

namespace veltar {

void LoadOptions(const QSettings& settings, OptionExtras& extras) {
    Document& document = TheDocument();
    LoadAxisOptions(settings, document, extras);
    LoadModeOptions(settings, document, Settings());
    LoadDefaultStyles(settings, document);
    LoadPanelGroups(settings, document, extras);
}

void SaveOptions(QSettings& settings, const OptionExtras& extras) {
    const Document& document = TheDocument();
    SaveAxisOptions(settings, document, extras);
    SaveModeOptions(settings, document, Settings());
    SaveDefaultStyles(settings, document);
    SavePanelGroups(settings, document, extras);
}

} // namespace veltar
