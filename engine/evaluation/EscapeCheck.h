#pragma once
// The one escape check of long evaluations: the loops of Sum, Product and
// Intgr and the scans of implicit functions ask it whether to stop.  It reads
// the Esc key through the evaluation host (EvalState.h), so a window makes Esc
// end an evaluation and a test or a fuzz target can end one by its own rule.
//
// A stop is sticky: once Esc was seen, every later check answers true until
// ClearEvaluationStop(), so nested loops and the remaining objects of a redraw
// all end at once.  A stopped loop gives an undefined value; what was computed
// before stays.  The drawing pipeline clears the stop at the start of every
// redraw; other callers (the calculator, a script line) clear it before they
// evaluate and ask EvaluationStopped() afterwards.

namespace veltar {

inline constexpr int kEscapePollInterval = 1024;
inline constexpr int kRowPassWeight = 64;
inline constexpr int kEscapeKeyCode = 27;

namespace escape_detail {
// The weight of passes left until the host is asked again.
extern int checksUntilPoll;
bool Poll();
} // namespace escape_detail

// Cheap enough for every pass of a loop: asks the host once the passes'
// weights add up to kEscapePollInterval.  A pass over a whole row of columns
// weighs kRowPassWeight, so that Esc ends a loop of rows as soon as one of
// single values.
inline bool EscapeRequested(int weight = 1) {
    return (escape_detail::checksUntilPoll -= weight) <= 0 && escape_detail::Poll();
}
// Asks the host at once (for checks made once per row of pixels or slower).
bool EscapeRequestedNow();
// True when a check answered true since the last ClearEvaluationStop().
bool EvaluationStopped();
void ClearEvaluationStop();

} // namespace veltar
