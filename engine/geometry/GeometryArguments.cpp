// Reading the argument lists of the geometry functions and wrapping their results.

#include "engine/geometry/GeometryInternal.h"

#include <algorithm>

namespace veltar::geometry {
namespace {

// Both conditions must hold: a pair never passes as a number, a number never passes as a pair, and
// an undefined value passes as neither.
bool IsEffective(const Tvalue& v, int dimension) {
    return v.effective && v.dimension == dimension;
}

} // namespace

// Any letter other than 'P' asks for a number. For example, "Pn" accepts (pair, number) but
// rejects (pair, pair) and (pair, number, number), the last because the lengths differ.
bool Matches(Args args, std::string_view pattern) {
    if (args.size() != pattern.size()) return false;
    for (std::size_t k = 0; k < args.size(); ++k)
        if (!IsEffective(args[k], pattern[k] == 'P' ? kPair : kNumber)) return false;
    return true;
}

// False when the list is empty. Otherwise true as soon as one pattern matches.
bool MatchesAny(Args args, std::initializer_list<std::string_view> patterns) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](std::string_view p) { return Matches(args, p); });
}

// all_of is true for an empty span, so no arguments counts as a match.
bool AllEffectivePairs(Args args) {
    return std::all_of(args.begin(), args.end(), [](const Tvalue& v) { return IsEffective(v, kPair); });
}

// The real part Value becomes x and the imaginary part Ivalue becomes y.
Point PointOf(const Tvalue& pair) {
    return {pair.Value, pair.Ivalue};
}

std::optional<Numbers> Flattened(Args args) {
    // The limit keeps the writes inside the array of 2·kMaxArguments: 22 pairs fill exactly 44
    // slots.
    if (args.size() > kMaxArguments) return std::nullopt;
    Numbers numbers;
    for (const Tvalue& v : args) {
        if (!IsEffective(v, kNumber) && !IsEffective(v, kPair)) return std::nullopt;
        numbers.value[numbers.count++] = v.Value;
        // A pair adds two numbers, so (pair(1,2), 3) flattens to 1, 2, 3 with count 3.
        if (v.dimension == kPair) numbers.value[numbers.count++] = v.Ivalue;
    }
    return numbers;
}

std::optional<Points> PairedPoints(Args args) {
    std::optional<Numbers> numbers = Flattened(args);
    // An odd count, such as one pair followed by one number, cannot be regrouped into points.
    if (!numbers || numbers->count % 2 != 0) return std::nullopt;
    Points points;
    for (int k = 0; k < numbers->count; k += 2)
        points.value[points.count++] = {numbers->value[k], numbers->value[k + 1]};
    return points;
}

Tvalue AsPair(std::optional<Point> p) {
    // Normalise may still produce a value that is not effective; the next line swaps any such
    // value for a fresh MakeUndefined of the pair kind.
    Tvalue v = p ? Normalise(MakePair(p->x, p->y)) : MakeUndefined(kPair);
    return v.effective ? v : MakeUndefined(kPair);
}

Tvalue AsNumber(std::optional<Extended> x) {
    // Treated the same way as AsPair, but the undefined result is of the number kind.
    Tvalue v = x ? Normalise(MakeReal(*x)) : MakeUndefined(kNumber);
    return v.effective ? v : MakeUndefined(kNumber);
}

} // namespace veltar::geometry
