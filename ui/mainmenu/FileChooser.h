#pragma once
// The file dialogs of the file commands, behind an interface so that tests
// can answer them.  The default shows Qt's file dialogs.

#include <QString>
#include <QStringList>

class QWidget;

namespace veltar {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen file, or "" when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& start,
                                 const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
                                 const QString& filter);
    // A save dialog offering `filters` ("PNG (*.png)", ...): `filterIndex`
    // names the filter shown first and receives the one chosen.
    virtual QString saveFileWithFilter(QWidget* parent, const QString& caption, const QString& start,
                                       const QStringList& filters, int& filterIndex);
};

// "VELTAR project (*.vlt)".
QString ProjectFilter();

} // namespace veltar
