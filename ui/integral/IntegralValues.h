#pragma once
// The values of the definite-integral window: the integral of every graph
// y1..y20 over the document's interval at once, by the 5-point
// Gauss–Legendre rule on `SliceNo` equal slices, optionally of the
// difference to graph `SFuncno`, signed or as an area (|f − g|).  Undefined
// function values count as 0.  No widgets: the window shows these values.

#include "engine/evaluation/DocumentSlots.h"

#include <QString>

#include <array>
#include <optional>

namespace veltar {

inline constexpr int kMinSlices = 1;
inline constexpr int kMaxSlices = 200;

// One value per graph slot 1..20 (index 0 unused): nullopt for a graph
// without a definition; 0 for a hidden graph.  All nullopt, with
// `boundsDefined` false, when a bound of the interval is undefined.
struct IntegralValues {
    bool boundsDefined = false;
    std::array<std::optional<Extended>, kYfxCount + 1> values{};
};

// Graph y`graph` (1..20) has a compiled definition.
bool GraphDefined(int graph);

// Computes from Doc()'s graphs and `interval` (its Svalue, Evalue, SliceNo,
// SFuncno and AreaQ); E < S gives values of the opposite sign.
IntegralValues ComputeIntegrals(const Tinterval& interval);

// The text of a value in the window: fixed, 15 significant digits, 14 decimals
// ("0.66666666666667"); "---" when the bounds are undefined.
QString IntegralText(const IntegralValues& values, int graph);

// The slice count typed into the window: a whole number 1..200, else nullopt
// (the window then shows "区画数は200以下の自然数です" and keeps the old count).
std::optional<int> ParseSliceCount(const QString& text);

} // namespace veltar
