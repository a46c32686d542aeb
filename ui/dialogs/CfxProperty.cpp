/*
 * Builds the function-property dialog around a FunctionDialogModel, whose working copy the
 * controls edit directly through lambdas bound to a reference to that copy. The constructor lays
 * out the widgets, connects them, and then calls showCopy to load the copy's values into them. The
 * hatch, border and locus-point rows exist only for implicit functions, so each use of those three
 * pointers in this file is guarded by isImplicit(). OK and delete hand the model's outcome to
 * finish, which shows any refusal and decides whether the dialog closes accepted or rejected.
 */
#include "ui/dialogs/CfxProperty.h"

#include "ui/ShowMsg.h"
#include "ui/calculator/CalcForm.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/StyleControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltar {

namespace {

// The hatch list offers the numbers 0..8, so an item's index equals the stored HptnNo.
constexpr int kMaxHatchNumber = 8;
constexpr int kMaxBorderNumber = 4;

// Item 0 is "X", and items 1..kPntCount-1 hold PntLetters[0..kPntCount-2], so slot s sits at index
// s; showCopy finds the stored character by its text, not by this index.
QComboBox* PointLetterList(const QString& caption, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setAccessibleName(caption);
    list->addItem(QStringLiteral("X"));
    for (int slot = 1; slot < kPntCount; ++slot) list->addItem(QString(QChar(PntLetters[slot - 1])));
    return list;
}

void AddRow(QFormLayout* form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    form->addRow(label, field);
}

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

CfxProperty::CfxProperty(DocumentController& controller, FunctionKind kind, int slot, QWidget* parent)
    : QDialog(parent), controller_(controller), model_(kind, slot) {
    setWindowTitle(model_.caption());
    auto* layout = new QVBoxLayout(this);

    auto* formulaRow = new QHBoxLayout;
    auto* label = new QLabel(model_.label(), this);
    QFont labelFont = label->font();
    labelFont.setBold(true);
    // Graph labels are italic and implicit-function labels are upright.
    labelFont.setItalic(!model_.isImplicit());
    label->setFont(labelFont);
    formula_ = new QPushButton(this);
    // Without setAutoDefault(false), the formula button could take Enter away from the OK button,
    // which is made the default below.
    formula_->setAutoDefault(false);
    formula_->setAccessibleName(model_.label());
    label->setBuddy(formula_);
    formulaRow->addWidget(label);
    formulaRow->addWidget(formula_, 1);
    layout->addLayout(formulaRow);

    auto* form = new QFormLayout;
    colour_ = new ColourButton(QStringLiteral("色"), this);
    width_ = NewWidthList(QStringLiteral("太さ"), this);
    lineStyle_ = NewLineStyleList(QStringLiteral("線種"), this);
    AddRow(form, QStringLiteral("色"), colour_);
    AddRow(form, QStringLiteral("太さ"), width_);
    AddRow(form, QStringLiteral("線種"), lineStyle_);
    if (model_.isImplicit()) {
        hatch_ = NewNumberList(QStringLiteral("領域"), 0, kMaxHatchNumber, this);
        border_ = NewLineStyleList(QStringLiteral("境界"), this);
        // setMaxCount drops any items past the fifth, so the border list offers only the indices
        // 0..kMaxBorderNumber.
        border_->setMaxCount(kMaxBorderNumber + 1);
        locusPoint_ = PointLetterList(QStringLiteral("軌跡点"), this);
        AddRow(form, QStringLiteral("領域"), hatch_);
        AddRow(form, QStringLiteral("境界"), border_);
        AddRow(form, QStringLiteral("軌跡点"), locusPoint_);
    }
    layout->addLayout(form);
    afterimage_ = new QCheckBox(QStringLiteral("残像"), this);
    afterimage_->setAccessibleName(QStringLiteral("残像"));
    layout->addWidget(afterimage_);

    auto* buttons = new QHBoxLayout;
    auto* ok = Button(QStringLiteral("O K"), this);
    ok->setDefault(true);
    auto* remove = Button(QStringLiteral("削除"), this);
    auto* cancel = Button(QStringLiteral("ｷｬﾝｾﾙ"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The lambdas capture this reference to the model's copy, which lives as long as the dialog;
    // edits go straight into the copy, and nothing reaches the document until OK or delete.
    TEquationFunction& copy = model_.copy();
    connect(formula_, &QPushButton::clicked, this, &CfxProperty::editFormula);
    connect(colour_, &ColourButton::colourChanged, this,
            [&copy](std::int32_t colour) { copy.Colorno = colour; });
    // activated fires only on a user's choice, not on the setCurrentIndex calls in showCopy, so
    // loading the copy does not write back into it; the index is stored as the value, so index 3
    // gives Lwidth 3.
    connect(width_, &QComboBox::activated, this, [&copy](int index) { copy.Lwidth = std::uint8_t(index); });
    connect(lineStyle_, &QComboBox::activated, this,
            [&copy](int index) { copy.Lstyle = std::uint8_t(index); });
    // Unlike activated, toggled also fires when showCopy calls setChecked; it then stores the
    // value that was just read.
    connect(afterimage_, &QCheckBox::toggled, this, [&copy](bool on) { copy.AImage = on; });
    if (model_.isImplicit()) {
        connect(hatch_, &QComboBox::activated, this,
                [&copy](int index) { copy.HptnNo = std::uint8_t(index); });
        connect(border_, &QComboBox::activated, this,
                [&copy](int index) { copy.BdrNo = std::uint8_t(index); });
        connect(locusPoint_, &QComboBox::activated, this,
                [this, &copy](int) { copy.LocusPointchar = locusPoint_->currentText().at(0).unicode(); });
    }
    connect(ok, &QPushButton::clicked, this, &CfxProperty::OkClick);
    connect(remove, &QPushButton::clicked, this, &CfxProperty::DeleteClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs after all connections are made, so the widgets start from the copy's values.
    showCopy();
}

void CfxProperty::showCopy() {
    const TEquationFunction& copy = model_.copy();
    colour_->setColour(copy.Colorno);
    width_->setCurrentIndex(copy.Lwidth);
    lineStyle_->setCurrentIndex(copy.Lstyle);
    afterimage_->setChecked(copy.AImage);
    if (model_.isImplicit()) {
        hatch_->setCurrentIndex(copy.HptnNo);
        border_->setCurrentIndex(copy.BdrNo);
        const int index = locusPoint_->findText(QString(QChar(copy.LocusPointchar)));
        // A stored character that is not in the list makes findText return -1, and item 0 is shown
        // instead.
        locusPoint_->setCurrentIndex(std::max(index, 0));
    }
    drawFormula();
}

void CfxProperty::drawFormula() {
    SetFormulaPicture(formula_, model_.copy().equation.TextType);
}

void CfxProperty::editFormula() {
    const bool hadText = model_.hasFormula();
    // The calculator edits the model's formula owner; the picture is redrawn afterwards whatever
    // the calculator did.
    OpenCalculatorFor(controller_, model_.formulaOwner(), this);
    drawFormula();
    // Clearing a formula that had text goes straight to OK, so the model decides on deletion
    // without another click; a slot that was empty and stays empty just leaves the dialog open.
    if (hadText && !model_.hasFormula()) OkClick();
}

void CfxProperty::OkClick() {
    finish(model_.ok(controller_));
}

void CfxProperty::DeleteClick() {
    finish(model_.remove(controller_));
}

void CfxProperty::finish(const FunctionDialogModel::Outcome& outcome) {
    // A refusal with an empty message shows nothing, because it was already explained.
    if (outcome.refusal.refused && !outcome.refusal.message.isEmpty())
        ShowMsg(outcome.refusal.message, outcome.refusal.kind, MsgButtons::Ok);
    // An outcome that does not close keeps the dialog open for further edits.
    if (!outcome.closes) return;
    if (outcome.committed)
        accept();
    else
        reject();
}

bool OpenFunctionDialog(DocumentController& controller, FunctionKind kind, int slot, QWidget* parent) {
    CfxProperty dialog(controller, kind, slot, parent);
    // An empty slot opens the calculator before the dialog is shown; if the user leaves without a
    // formula, the dialog is never executed and false is returned.
    if (!dialog.model().hasFormula()) {
        dialog.editFormula();
        if (!dialog.model().hasFormula()) return false;
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace veltar
