/*
 * Evaluates calculator text as a plain value, whatever the owner's mode, and formats values with
 * up to 12 significant digits.
 */
#include "ui/calculator/CalculatorValue.h"

#include "engine/evaluation/Evaluator.h"

namespace veltar {

CalculatorValue EvaluateInput(const QString& text, const CalculatorOwner& owner) {
    CalculatorValue result;
    TVeltarfunction f;
    f.TextType = text.toStdU16String();
    result.compiled = CompileText(f, mode::Plain, true);
    if (!result.compiled) return result;
    // The evaluator takes w before z, so the owner's neighbour values are passed in that order.
    EvalFunction(f, owner.x, owner.y, result.value, 0, owner.w, owner.z);
    return result;
}

QString NumberText12(Extended x) {
    // Extended is narrowed to double for formatting.
    return QString::number(double(x), 'g', 12);
}

QString ValueText(const Tvalue& value) {
    if (!value.effective) return {};
    if (value.dimension == 2)
        return QStringLiteral("(") + NumberText12(value.Value) + QStringLiteral(",") +
               NumberText12(value.Ivalue) + QStringLiteral(")");
    return NumberText12(value.Value);
}

} // namespace veltar
