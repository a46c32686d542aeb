#pragma once
// The options dialog ("オプション"): the drawing's options on four pages
// (computation, drawing, afterimages, axes).  The controls edit a copy;
// "O K" commits it as one change, "ｷｬﾝｾﾙ" drops it.

#include "ui/options/OptionValues.h"

#include <QDialog>
#include <QIcon>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QSpinBox;

namespace veltar {

class DocumentController;

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(DocumentController& controller, QWidget* parent);
    const OptionValues& values() const { return values_; }

private:
    QWidget* computationPage();
    QWidget* drawingPage();
    QWidget* afterimagePage();
    QWidget* axesPage();
    QWidget* axisPartsBox(const QString& title, AxisParts& parts);
    QComboBox* choice(QFormLayout* form, const QString& caption, const QStringList& items, int current,
                      std::function<void(int)> store, const QList<QIcon>& pictures = {});
    QCheckBox* check(const QString& caption, bool current, std::function<void(bool)> store);
    QSpinBox* number(QFormLayout* form, const QString& caption, int low, int high, int current,
                     std::function<void(int)> store);
    void accept() override;

    DocumentController& controller_;
    OptionValues values_;
};

// Opens the dialog over `parent` and commits on "O K".
void ShowOptionsDialog(DocumentController& controller, QWidget* parent);

} // namespace veltar
