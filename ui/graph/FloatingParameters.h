#pragma once
// Parameter rows laid on the graph window: a parameter row of the data panel
// dragged with Alt held and dropped on the drawing area gets a row here, a
// child of the paint box centred on the drop point and in front of the
// drawing, that steps its parameter as the panel's row does.  One row per
// parameter (a second drop moves it); a new document removes them all.

#include <QObject>
#include <QPoint>

#include <map>

class QWidget;

namespace veltar {

class DocumentController;
class ParameterRow;

class FloatingParameters : public QObject {
    Q_OBJECT

public:
    FloatingParameters(DocumentController& controller, QWidget& paintBox);

    // The row of parameter `slot` on the graph, null when there is none.
    ParameterRow* row(int slot) const;
    // Lays the row of parameter `slot` on the graph, centred on `centre`.
    void dropAt(int slot, QPoint centre);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeAll();

    DocumentController& controller_;
    QWidget& paintBox_;
    std::map<int, ParameterRow*> rows_;
};

} // namespace veltar
