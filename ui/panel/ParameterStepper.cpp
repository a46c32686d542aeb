/*
 * Changes parameter values, steps and step widths through the document controller. AssignParameter
 * and IncParameter pass their result through ClampToSweeps, which limits it to the sweep bounds of
 * points synchronised with the parameter. SetStep copies a new width into those points, and the
 * step arithmetic comes from StepLogic.
 */
#include "ui/panel/ParameterStepper.h"

#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/controller/DocumentController.h"

#include <algorithm>

namespace veltar {

namespace {

// Low and high start this far on either side of x, so only effective sweep bounds can narrow them.
constexpr Extended kSweepMargin = 10000000;

bool ValidSlot(int slot) {
    return slot >= 1 && slot <= kLastPrm;
}

// Curve points whose synchronised sweep runs over parameter `slot`.
template <typename Visit> void ForSynchronisedSweeps(int slot, Visit visit) {
    for (int n = 1; n <= kPntCount; ++n) {
        const TPointFunction& point = Doc().Pnt[n];
        // A point counts when its sweep is synchronised and its one-letter prmChar maps to this
        // slot.
        if (point.prmsync && ParamSlotOfLetter(std::u16string_view(&point.prmChar, 1)) == slot) visit(n);
    }
}

} // namespace

Extended ClampToSweeps(int slot, Extended x) {
    if (!ValidSlot(slot) || Doc().Prm(slot).Defmode) return x;
    Extended low = x - kSweepMargin;
    Extended high = x + kSweepMargin;
    ForSynchronisedSweeps(slot, [&](int n) {
        const TPointValue& value = Doc().PntValue[n];
        if (value.prmLow.effective) low = std::max(low, value.prmLow.Value);
        if (value.prmHigh.effective) high = std::min(high, value.prmHigh.Value);
    });
    // Conflicting bounds leave x unchanged: with x = 8, a start of 2 and an end of 6 give 6, but a
    // start of 5 and an end of 3 give 8.
    return low <= high ? std::clamp(x, low, high) : x;
}

bool AssignParameter(DocumentController& controller, int slot, Extended x) {
    if (!ValidSlot(slot)) return false;
    const Extended value = ClampToSweeps(slot, x);
    // An unchanged value returns false before the controller is called.
    if (Doc().Prm(slot).Value == value) return false;
    controller.setParameterValue(slot, value);
    return true;
}

bool IncParameter(DocumentController& controller, int slot, bool increase, Extended factor, StepKeys keys) {
    if (!ValidSlot(slot)) return false;
    const Tparam& p = Doc().Prm(slot);
    if (p.Defmode || !p.variable) return false;
    const Extended step = EffectiveStep(p.Delta, p.Dsum, factor, keys);
    // Example in "+" mode: delta 0.1, factor 1 and no keys give a step of 0.1, and 0.9 stepped up
    // snaps to exactly 1.
    const Extended value = ClampToSweeps(slot, SteppedValue(p.Value, step, p.Delta, p.Dsum, increase));
    return controller.apply(Change::Parameters, [slot, value](ChangeTracking& marks) {
        Doc().Prm(slot).Value = value;
        marks.ParameterChanged(slot);
        if (TheDocument().options.CanAImg) marks.PointsOnlyChanged = true;
        return true;
    });
}

bool SetStep(DocumentController& controller, int slot, Extended d) {
    if (!ValidSlot(slot) || d == 0) return false;
    // In "×" mode only the magnitude counts, so -2 becomes 2; the result of apply below is not
    // used, and any width that differs returns true.
    if (!Doc().Prm(slot).Dsum && d < 0) d = -d;
    if (Doc().Prm(slot).Delta == d) return false;
    controller.apply(Change::Parameters, [slot, d](ChangeTracking& marks) {
        Doc().Prm(slot).Delta = d;
        ForSynchronisedSweeps(slot, [&](int n) {
            Doc().Pnt[n].prmD = d;
            marks.MarkChanged(TokenOfPointNumber(n));
            marks.ObjectsChanged = true;
        });
        return true;
    });
    return true;
}

void ToggleStepMode(DocumentController& controller, int slot) {
    if (!ValidSlot(slot)) return;
    controller.apply(Change::Parameters, [slot](ChangeTracking&) {
        Tparam& p = Doc().Prm(slot);
        // The width is toggled from the old mode before Dsum flips; swapping these two lines would
        // use the wrong mode.
        p.Delta = ToggledStepWidth(p.Dsum, p.Delta);
        p.Dsum = !p.Dsum;
        return true;
    });
}

void InitialiseParameters(DocumentController& controller) {
    controller.apply(Change::Parameters, [](ChangeTracking& marks) {
        for (int slot = 1; slot <= kLastPrm; ++slot) {
            Doc().Prm(slot) = Tparam{};
            // A slot whose PrmLetters entry at slot + 1 is '@' starts at 0 instead of the reset
            // value.
            if (PrmLetters[slot + 1] == u'@') Doc().Prm(slot).Value = 0;
            marks.ParameterChanged(slot);
        }
        TheDocument().options.PrmRepeatInterval = DocumentOptions{}.PrmRepeatInterval;
        return true;
    });
}

} // namespace veltar
