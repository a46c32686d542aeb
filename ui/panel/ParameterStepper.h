#pragma once
// Stepping and assigning parameters through the document controller: every
// step, typed value and step width of the panel (and of the keyboard) goes
// through here, so that the clamping to synchronised sweeps and the change
// marks are the same for all of them.

#include "engine/values/Extended.h"
#include "ui/panel/StepLogic.h"

namespace veltar {

class DocumentController;

// The value x of parameter slot 1..14 limited to the ranges of the curve
// points whose synchronised sweep runs over that parameter (their computed
// sweep start and end, where defined); x itself when none limits it.
Extended ClampToSweeps(int slot, Extended x);

// Assigns x (clamped to the sweeps) to parameter slot 1..14, unrecorded,
// and asks for a drawing; false when the value stays the same.
bool AssignParameter(DocumentController& controller, int slot, Extended x);

// One step of parameter slot 1..14: up when `increase`, by its step width
// times `factor` (the keys count only with factor 1); see StepLogic.
// Marks the points only changed while afterimages are recorded.  False for
// a parameter out of range, defined by an expression or fixed.
bool IncParameter(DocumentController& controller, int slot, bool increase, Extended factor,
                  StepKeys keys = {});

// Sets the step width of slot 1..14 (0 keeps it; in "×" mode its magnitude
// counts).  A changed width becomes the sweep step of every point whose
// sweep is synchronised with this parameter, and those points are drawn
// again.  Returns true when the width changed.
bool SetStep(DocumentController& controller, int slot, Extended d);

// Switches "+"/"×" of slot 1..14 with the matching width (ToggledStepWidth).
void ToggleStepMode(DocumentController& controller, int slot);

// Every parameter back to its reset values (θ to 0) and the repeat delay to
// 98 ms; all fourteen are marked changed and drawn.
void InitialiseParameters(DocumentController& controller);

} // namespace veltar
