#pragma once
// The scatter-plot wizard (TGwizard1): two columns, the rows, "点列" and
// "折れ線", and the name of the new point sequence.  OK creates it; row
// bounds that are not numbers keep the wizard open.

#include "ui/table/TableSheet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace veltar {

class ScatterWizard : public QDialog {
    Q_OBJECT

public:
    ScatterWizard(DocumentController& controller, QWidget* parent = nullptr);
    // The slot the wizard filled, or 0.
    int createdSlot() const { return created_; }
    void OkClick();

private:
    DocumentController& controller_;
    QSpinBox* xColumn_ = nullptr;
    QSpinBox* yColumn_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QCheckBox* points_ = nullptr;
    QCheckBox* polyline_ = nullptr;
    QComboBox* name_ = nullptr;
    int created_ = 0;
};

} // namespace veltar
