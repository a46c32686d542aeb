#pragma once
// Evaluating the calculator's input as a plain value ("計算") and the text of
// a value as the calculator and the table show it.

#include "engine/compiler/Compiler.h"
#include "ui/calculator/CalculatorOwner.h"

#include <QString>

namespace veltar {

struct CalculatorValue {
    CompileResult compiled; // the compile message when the text is not an expression
    Tvalue value = MakeUndefined(1);
};

// Compiles `text` in the plain-value mode and evaluates it with the owner's
// neighbour values as x, y, z, w.
CalculatorValue EvaluateInput(const QString& text, const CalculatorOwner& owner);

// A number with up to 12 significant digits ("0.333333333333", "1e+20"); a
// pair as "(x,y)"; an undefined value as "".
QString ValueText(const Tvalue& value);
QString NumberText12(Extended x);

} // namespace veltar
