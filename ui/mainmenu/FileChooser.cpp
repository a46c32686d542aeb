/*
 * Default file dialogs. Each method forwards to Qt's static QFileDialog functions, which return an
 * empty string when the user cancels. The filter variant also reports back which filter the user
 * picked. ProjectFilter supplies the project file type that the file commands pass to these
 * dialogs.
 */
#include "ui/mainmenu/FileChooser.h"

#include <QFileDialog>

#include <algorithm>

namespace veltar {

QString FileChooser::openFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString FileChooser::saveFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
}

QString FileChooser::saveFileWithFilter(QWidget* parent, const QString& caption, const QString& start,
                                        const QStringList& filters, int& filterIndex) {
    // QStringList::value gives an empty string for an out-of-range index, so a bad filterIndex
    // just leaves no filter preselected.
    QString selected = filters.value(filterIndex);
    const QString file = QFileDialog::getSaveFileName(parent, caption, start, filters.join(u";;"), &selected);
    // If the filter text the dialog hands back is not in the list, indexOf gives -1, and the clamp
    // turns that into 0, the first filter.
    filterIndex = std::max(0, int(filters.indexOf(selected)));
    return file;
}

QString ProjectFilter() {
    return QStringLiteral("VELTAR project (*.vlt)");
}

} // namespace veltar
