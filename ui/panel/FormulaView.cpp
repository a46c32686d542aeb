#include "ui/panel/FormulaView.h"

#include "engine/evaluation/DocumentSlots.h"

#include <QLabel>

namespace veltar {

namespace {

QLabel* MakeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

void SetText(QWidget* view, const QString& text) {
    auto* label = static_cast<QLabel*>(view);
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

QWidget* MakeFormulaView(ObjectRef object, QWidget* parent) {
    QLabel* label = MakeLabel(parent);
    UpdateFormulaView(label, object);
    return label;
}

void UpdateFormulaView(QWidget* view, ObjectRef object) {
    SetText(view, ObjectFormulaText(object));
}

QWidget* MakeDefinitionView(int parameterSlot, QWidget* parent) {
    QLabel* label = MakeLabel(parent);
    UpdateDefinitionView(label, parameterSlot);
    return label;
}

void UpdateDefinitionView(QWidget* view, int parameterSlot) {
    SetText(view, QStringLiteral("= ") + QString::fromStdU16String(Doc().Prm(parameterSlot).Defprm.TextType));
}

} // namespace veltar
