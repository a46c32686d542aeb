#pragma once
// Pieces shared by the scalar and the row evaluator.

#include "engine/compiler/Expression.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EvalState.h"

#include <string>

namespace veltar::detail {

inline constexpr int kMaxDepth = 20;

// 5-point Gauss-Legendre nodes on [-1, 1] and their weights.
inline constexpr Extended kGaussNodes[5] = {
    -0.906179845938663992797626878299392965L, -0.538469310105683091036314420700208805L, 0.0L,
    0.538469310105683091036314420700208805L, 0.906179845938663992797626878299392965L};
inline constexpr Extended kGaussWeights[5] = {
    0.236926885056189087514264040719917363L, 0.478628670499366468041291514835638192L,
    0.568888888888888888888888888888888889L, 0.478628670499366468041291514835638192L,
    0.236926885056189087514264040719917363L};

enum class LoopKind { Sum, Product, Intgr };
inline LoopKind LoopKindOf(int token) {
    return token == tk::Sum ? LoopKind::Sum : token == tk::Product ? LoopKind::Product : LoopKind::Intgr;
}

// Index of the Send that closes the body of the special form at `form`.
std::size_t MatchingSend(const std::u16string& exec, std::size_t form);

// The number of slices of an integral (the integral interval's SliceNo, 1..200).
int SliceCount();

// Brings a parameter defined by an expression up to date and returns its value.
Extended ParameterValue(int slot, int depth);

// The executable form of a special form's body, sharing f's constants.
TVeltarfunction BodyOf(const TVeltarfunction& f, std::size_t form, std::size_t send);

} // namespace veltar::detail

namespace veltar {
// A pair given as x spreads into x and y (y and z move up); then a pair in z
// spreads into z and w.
void SpreadUserArguments(Tvalue& x, Tvalue& y, Tvalue& z, Tvalue& w);
// A user-function call after spreading: mode 0 the value, 1 and 2 the
// derivatives, 3 the primitive.
Tvalue UserCallValue(const TVeltarfunction& f, int mode, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth);
} // namespace veltar

namespace veltar::detail {

inline bool IsSlotVariable(int slot) {
    return slot >= kFirstPrm && slot <= kLastPrm;
}

} // namespace veltar::detail
