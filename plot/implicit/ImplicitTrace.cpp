#include "plot/implicit/ImplicitTrace.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EscapeCheck.h"
#include "plot/implicit/CfnPlotPixels.h"
#include "plot/implicit/ConnectLines.h"
#include "plot/implicit/ImplicitCell.h"
#include "plot/implicit/ImplicitRelation.h"
#include "plot/implicit/ImplicitRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace veltar {
namespace {

constexpr int kUndefinedSign = 100;

// Written as three independent selections (NaN last) rather than nested
// conditions: the compiler makes them into a short branch-free loop, where
// the nested form became a vector loop of about 21 instructions a value.
void Signs(const double* v, int n, std::int8_t* s) {
    for (int k = 0; k < n; ++k) {
        const double value = v[k];
        std::int8_t sign = 0;
        sign = value > 0 ? 1 : sign;
        sign = value < 0 ? -1 : sign;
        sign = value != value ? kUndefinedSign : sign;
        s[k] = sign;
    }
}

// Sum of the rewritten words of the 3 x 3 pixels around (column, row), clamped to the area.
int NeighbourSum(const TPlotPixels& p, int column, int row) {
    int sum = 0;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            sum += p.at(std::clamp(c, 0, p.width - 1), std::clamp(r, 0, p.height - 1));
    return sum;
}

bool MayBound(const TraceJob& job, int column, int row) {
    const int sum = NeighbourSum(*job.pixels, column, row);
    return job.relation == tk::Equal ? sum > 0 && sum < 16 : sum > 15 && sum < 144;
}

void MarkRegion(const TraceJob& job, const std::int8_t* s, int row) {
    const bool holds[3] = {RelationHolds(job.relation, -1), RelationHolds(job.relation, 0),
                           RelationHolds(job.relation, 1)};
    std::uint16_t* words = job.pixels->row(row);
    const int width = job.pixels->width;
    for (int c = 0; c < width; ++c) {
        const int sign = s[c + 1];
        if (sign != kUndefinedSign && holds[sign + 1]) words[c] |= job.plotbit;
    }
}

std::uint64_t EightSigns(const std::int8_t* s) {
    std::uint64_t word;
    std::memcpy(&word, s, sizeof word);
    return word;
}

// Whether the eight cells from index k hold no piece because all their
// corners share one sign (or are all undefined); most of a row is such.
bool BlankBlock(const std::int8_t* st, const std::int8_t* sb, int k) {
    constexpr std::uint64_t kEvery = 0x0101010101010101ull;
    const std::uint64_t a = EightSigns(st + k - 1);
    if (a != EightSigns(st + k) || a != EightSigns(sb + k - 1) || a != EightSigns(sb + k)) return false;
    return a == kEvery || a == ~std::uint64_t(0) || a == kEvery * kUndefinedSign;
}

// Index k of the row arrays is column k - 1.
void TraceCells(const TraceJob& job, const double* top, const double* bottom, const std::int8_t* st,
                const std::int8_t* sb, int columns, int row) {
    QLine pieces[2];
    for (int k = 1; k < columns; ++k) {
        while (k + 8 <= columns && BlankBlock(st, sb, k)) k += 8;
        if (k >= columns) break;
        const int sum = st[k - 1] + st[k] + sb[k - 1] + sb[k];
        if (std::abs(sum) > 3) continue;
        const int column = k - 1;
        if (job.boundaryPass && !MayBound(job, std::clamp(column, 0, job.pixels->width - 1), row)) continue;
        const CellCorners corners{{top[k - 1], top[k], bottom[k - 1], bottom[k]},
                                  {st[k - 1], st[k], sb[k - 1], sb[k]}};
        const int n = CellPieces(corners, column, row, job.factor, pieces);
        for (int p = 0; p < n; ++p) job.lines->Add(pieces[p].p1(), pieces[p].p2());
    }
}

} // namespace

bool ImplicitEscapePressed() {
    return EscapeRequestedNow();
}

bool TraceRelation(RelationRows& rows, int height, const TraceJob& job) {
    const int columns = rows.columns();
    const double* top = nullptr; // the row above, as the rows gave it
    std::vector<std::int8_t> st(columns), sb(columns);
    const bool marking = job.plotbit != 0 && job.pixels && !job.boundaryPass;
    bool finished = true;
    for (int r = 0; r < height; ++r) {
        if (r > 0 && ImplicitEscapePressed()) {
            finished = false;
            break;
        }
        const double* bottom = rows.row(r);
        Signs(bottom, columns, sb.data());
        if (marking) MarkRegion(job, sb.data(), r);
        if (r > 0 && job.lines) {
            TraceCells(job, top, bottom, st.data(), sb.data(), columns, r);
            job.lines->SortOut((r - 1) * job.factor);
        }
        top = bottom;
        st.swap(sb);
    }
    if (job.lines) job.lines->AllOut();
    return finished;
}

} // namespace veltar
