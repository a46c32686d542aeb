#pragma once
// The values of the points and of the parameters defined by expressions,
// computed once per drawing in an order that respects their references:
// constants first, then each definition after the names it uses.  A point
// bound to a shown implicit function is placed on its curve (searchPos).
//
// Parameters are brought up to date through the evaluator's own on-demand
// computation, which tells the windows of a new value through
// EvalHost::parameterRecomputed (the data panel binds it).

#include "engine/compiler/Expression.h"
#include "engine/evaluation/DocumentSlots.h"

#include <cstdint>
#include <vector>

namespace veltar {

class ScaleT;

enum class PrmPntType : std::uint8_t { Pnt, Prm };
enum class PrmPntSubType : std::uint8_t {
    Svalue,  // a constant
    Snormal, // defined by an expression
    Sspecial // a point bound to an implicit function
};

// One entry of the evaluation list: the 22 points, then the 14 parameters.
struct TPrmPnt {
    int Index = 0; // position in the list as built
    int Code = 0;  // token code of the name
    char16_t Letter = 0;
    PrmPntType VType = PrmPntType::Pnt;
    PrmPntSubType SubType = PrmPntSubType::Svalue;
    int SubIndex = 0;                      // point slot 1..22 or parameter slot 1..14
    const TVeltarfunction* Func = nullptr; // the defining expression (a bound point: its curve's equation)
};

// The kind of a point's computed value: a curve kind gives Point (the
// current point), a number beyond the kinds None.
PointKind ValueKindOfPointKind(PointKind kind);

// Resets the point values from the records (styles copied, coordinates
// cleared) and returns the evaluation list in the order of computation.
std::vector<TPrmPnt> BuildPrmPntList(const ScaleT& plane);

// Computes every parameter defined by an expression and every point into
// Doc().PntValue (the row evaluator reads points from there).
void GetPrmPntValue(ScaleT& plane);
// Only visibility changed: each point value takes its record's afterimage
// flags (each requiring the point to be visible).
void RefreshPointAfterimageFlags();
// One parameter (1..14): evaluated when defined by an expression and not yet
// computed in this drawing.
void GetprmValue(int prmNo);
// One point (1..22), from its record into Doc().PntValue[pntNo].
void GetpntValue(ScaleT& plane, int pntNo);

} // namespace veltar
