/*
 * Resets the settings, then the evaluator's state, then the document slots, in that order.
 */
#include "engine/evaluation/EngineReset.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"

namespace veltar {

void ResetEngine() {
    ResetEngineSettings();
    ResetEvalState();
    ResetDocumentSlots();
}

} // namespace veltar
