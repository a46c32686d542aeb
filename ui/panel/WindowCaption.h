#pragma once
// The graph window's caption with the project's name and the modified mark.

#include <QString>

class QWidget;

namespace veltar {

class DocumentController;

// "VELTAR" or "VELTAR - <path>", followed by " *" while modified.
QString WindowCaption(const QString& projectPath, bool modified);
// Keeps `window`'s caption up to date with the controller's project and modified mark.
void KeepWindowCaption(QWidget& window, DocumentController& controller);

} // namespace veltar
