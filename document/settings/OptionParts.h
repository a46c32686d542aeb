/*
 * Declares the four option groups that LoadOptions and SaveOptions run in turn. Each loader writes
 * into the document and, where it takes them, the extras or engine settings; its saver reads the
 * same objects back into the store.
 */
#pragma once
// The groups of LoadOptions and SaveOptions (internal to the settings files).

#include "document/settings/OptionSettings.h"

namespace veltar {

struct Document;
struct EngineSettings;

void LoadAxisOptions(const QSettings& settings, Document& document, OptionExtras& extras);
void SaveAxisOptions(QSettings& settings, const Document& document, const OptionExtras& extras);

// The mode group is the only one that also reads and writes the engine's settings alongside the
// document.
void LoadModeOptions(const QSettings& settings, Document& document, EngineSettings& engine);
void SaveModeOptions(QSettings& settings, const Document& document, const EngineSettings& engine);

void LoadDefaultStyles(const QSettings& settings, Document& document);
void SaveDefaultStyles(QSettings& settings, const Document& document);

void LoadPanelGroups(const QSettings& settings, Document& document, OptionExtras& extras);
void SavePanelGroups(QSettings& settings, const Document& document, const OptionExtras& extras);

} // namespace veltar
