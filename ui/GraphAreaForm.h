#pragma once
// TGraphAreaForm: the graph window, the program's main window.  It holds the
// drawing area (the paint box) in which the coordinate plane is shown.

#include <QMainWindow>

namespace veltar {

class TGraphAreaForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TGraphAreaForm(QWidget* parent = nullptr);

    // The window caption: "VELTAR" for a new project (empty path), otherwise
    // "VELTAR - " followed by the project's path as given.
    void setcaption(const QString& projectPath);

    // The drawing area: white until something is drawn on it.
    QWidget* paintBox() const { return paintBox_; }

private:
    QWidget* paintBox_;
};

} // namespace veltar
