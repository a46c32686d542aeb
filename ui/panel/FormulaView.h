#pragma once
// How a row of the panel shows an object's formula: one function, so that
// the typeset formula replaces the text in one place.

#include "ui/panel/PanelObjects.h"

#include <QWidget>

namespace veltar {

// A widget showing the formula of `object`, readable as text (its
// accessible name is the formula's text).
QWidget* MakeFormulaView(ObjectRef object, QWidget* parent);
// Brings a view made by MakeFormulaView up to date with the document.
void UpdateFormulaView(QWidget* view, ObjectRef object);
// A parameter defined by an expression: "=" followed by the expression.
QWidget* MakeDefinitionView(int parameterSlot, QWidget* parent);
void UpdateDefinitionView(QWidget* view, int parameterSlot);

} // namespace veltar
