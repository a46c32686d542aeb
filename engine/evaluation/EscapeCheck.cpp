#include "engine/evaluation/EscapeCheck.h"

#include "engine/evaluation/EvalState.h"

namespace veltar {

namespace escape_detail {

int checksUntilPoll = kEscapePollInterval;

bool Poll() {
    EvalState& state = Eval();
    if (!state.EvalStopped && state.host->keyPressed(kEscapeKeyCode)) state.EvalStopped = true;
    // While stopped every check polls, and answers at once from the flag.
    checksUntilPoll = state.EvalStopped ? 0 : kEscapePollInterval;
    return state.EvalStopped;
}

} // namespace escape_detail

bool EscapeRequestedNow() {
    return escape_detail::Poll();
}

bool EvaluationStopped() {
    return Eval().EvalStopped;
}

void ClearEvaluationStop() {
    Eval().EvalStopped = false;
    escape_detail::checksUntilPoll = kEscapePollInterval;
}

} // namespace veltar
