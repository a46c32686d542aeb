#include "ui/mainmenu/FileChooser.h"

#include <QFileDialog>

namespace veltar {

QString FileChooser::openFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString FileChooser::saveFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

QString ProjectFilter() {
    return QStringLiteral("VELTAR project (*.vlt)");
}

} // namespace veltar
