/*
 * Builds the caption from the project path and the modified flag, and keeps a window's title
 * current by recomputing it whenever the controller reports a modification change, a replaced
 * document or a write.
 */
#include "ui/panel/WindowCaption.h"

#include "document/Document.h"
#include "ui/controller/DocumentController.h"

#include <QWidget>

namespace veltar {

QString WindowCaption(const QString& projectPath, bool modified) {
    QString caption = QStringLiteral("VELTAR");
    if (!projectPath.isEmpty()) caption += QStringLiteral(" - ") + projectPath;
    return modified ? caption + QStringLiteral(" *") : caption;
}

void KeepWindowCaption(QWidget& window, DocumentController& controller) {
    const auto update = [&window, &controller] {
        window.setWindowTitle(WindowCaption(controller.document().ProjectPath, controller.isModified()));
    };
    QObject::connect(&controller, &DocumentController::modifiedChanged, &window, update);
    QObject::connect(&controller, &DocumentController::documentReplaced, &window, update);
    // Queued, so the title is recomputed after control returns to the event loop rather than while
    // the write is being signalled.
    QObject::connect(&controller, &DocumentController::documentWriting, &window, update,
                     Qt::QueuedConnection);
}

} // namespace veltar
