/*
 * Collects a scatter-plot request through two column spin boxes, start and end row text, point and
 * polyline check boxes, and a combo of the empty point slots. OkClick packs the fields into a
 * ScatterRequest for CreateScatterPlot. A BadRows result keeps the dialog open, and Created
 * records the slot for createdSlot. Every other result also closes the dialog, leaving the created
 * slot at 0.
 */
#include "ui/table/ScatterWizard.h"

#include "engine/evaluation/DocumentSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace veltar {

namespace {

// Sets the accessible name and returns the same pointer with its own type, so the call can wrap a
// new widget inside an assignment.
template <class Field> Field* Named(Field* field, const QString& caption) {
    field->setAccessibleName(caption);
    return field;
}

QSpinBox* ColumnBox(const QString& caption, int value, QWidget* parent) {
    auto* box = Named(new QSpinBox(parent), caption);
    // Columns 0 to 10 can be chosen.
    box->setRange(0, 10);
    box->setValue(value);
    return box;
}

} // namespace

ScatterWizard::ScatterWizard(DocumentController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(QStringLiteral("散布図"));
    auto* form = new QFormLayout(this);
    xColumn_ = ColumnBox(QStringLiteral("x の列"), 1, this);
    yColumn_ = ColumnBox(QStringLiteral("y の列"), 2, this);
    start_ = Named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("開始行"));
    end_ = Named(new QLineEdit(QStringLiteral("100"), this), QStringLiteral("終了行"));
    points_ = new QCheckBox(QStringLiteral("点列"), this);
    polyline_ = new QCheckBox(QStringLiteral("折れ線"), this);
    points_->setChecked(true);
    polyline_->setChecked(true);
    name_ = Named(new QComboBox(this), QStringLiteral("図形名"));
    // Only empty slots from 1 up to kOriginSlot - 1 are offered; each item's text is the slot's
    // letter from PntLetters, at index slot - 1, and its data is the slot number.
    for (int slot = 1; slot < kOriginSlot; ++slot)
        if (Doc().Pnt[slot].kind == PointKind::None)
            name_->addItem(QString(QChar(PntLetters[slot - 1])), slot);
    // Each label is made the buddy of its field, so the caption and the field are tied together.
    for (auto [caption, field] : {std::pair<QString, QWidget*>{QStringLiteral("x の列"), xColumn_},
                                  {QStringLiteral("y の列"), yColumn_},
                                  {QStringLiteral("開始行"), start_},
                                  {QStringLiteral("終了行"), end_},
                                  {QStringLiteral("図形名"), name_}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    }
    form->addRow(points_);
    form->addRow(polyline_);
    auto* buttons = new QDialogButtonBox(this);
    // Custom captions with accept and reject roles; accepted goes to OkClick rather than straight
    // to accept, so a bad request can keep the dialog open.
    buttons->addButton(QStringLiteral("O K"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ScatterWizard::OkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ScatterWizard::OkClick() {
    ScatterRequest request;
    request.xColumn = xColumn_->value();
    request.yColumn = yColumn_->value();
    // The row bounds go on exactly as typed; CreateScatterPlot decides whether they are usable.
    request.startRow = start_->text();
    request.endRow = end_->text();
    request.points = points_->isChecked();
    request.polyline = polyline_->isChecked();
    // With an empty combo, currentData is invalid and toInt gives 0.
    request.slot = name_->currentData().toInt();
    const ScatterResult result = CreateScatterPlot(controller_, request);
    if (result == ScatterResult::BadRows) return;
    // created_ stays 0 for every result other than Created.
    if (result == ScatterResult::Created) created_ = request.slot;
    accept();
}

} // namespace veltar
