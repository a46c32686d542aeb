/*
 * Supplies F on the pixel grid row by row. PixelWorld fixes the world coordinates of every column
 * and row at resolution factor 1. RowEvaluation sets the document parameter y for each row,
 * evaluates F across x, and restores the old y when it is destroyed. RelationRows either
 * interpolates every row from ImplicitTables, or evaluates rows at a step and blends the rows
 * between them linearly. Asking for an earlier row restarts its bracket from that row.
 */
#include "plot/implicit/ImplicitRows.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"
#include "plot/implicit/ImplicitTables.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <cmath>
#include <limits>

namespace veltar {

PixelWorld::PixelWorld(const ScaleT& plane) {
    // The factor is forced to 1 so VtoW maps screen pixels; it is put back afterwards.
    const int factor = Plot().ResolutionFactor;
    Plot().ResolutionFactor = 1;
    // One extra column on each side; index c + 1 holds column c.
    for (int c = -1; c <= plane.x.VHigh + 1; ++c) xs.push_back(plane.x.VtoW(c));
    for (int r = 0; r <= plane.y.VHigh; ++r) ys.push_back(plane.y.VtoW(r));
    Plot().ResolutionFactor = factor;
}

RowEvaluation::RowEvaluation(ScaleT& plane) : plane_(plane), savedY_(Doc().Prm(0).Value) {}

RowEvaluation::~RowEvaluation() {
    Doc().Prm(0).Value = savedY_;
}

void RowEvaluation::row(const TVeltarfunction& F, Extended y, double* out) {
    Doc().Prm(0).Value = y;
    const EvalAxis axis{plane_.x.VLow, plane_.x.VHigh};
    EvalRow(RowRequest::OverStandardX(F, axis), result_);
    const int first = axis.lo();
    if (const detail::FastRow* lane = result_.lane()) {
        // Plain numbers straight from the double lane, snapped as extended results are.
        for (int c = -1; c <= plane_.x.VHigh + 1; ++c) {
            // A row constant in x holds its value only at the first index.
            const int from = lane->constance ? first : c;
            const double v = lane->at(from);
            out[c + 1] = !lane->defined(from)   ? std::numeric_limits<double>::quiet_NaN()
                         : std::fabs(v) < 1e-17 ? 0
                                                : v;
        }
        return;
    }
    const TAValue& values = result_.values();
    const bool constant = values.constance;
    for (int c = -1; c <= plane_.x.VHigh + 1; ++c) {
        const Tvalue t = DemoteComplex(values.D(constant ? first : c));
        // kAnyZero counts as a number; anything else becomes NaN, which the trace treats as
        // undefined.
        const bool number = t.effective && (t.dimension == kNumber || t.dimension == kAnyZero);
        out[c + 1] = number ? double(t.Value) : std::numeric_limits<double>::quiet_NaN();
    }
}

RelationRows::RelationRows(ScaleT& plane, const TVeltarfunction& F, const PixelWorld& world, int scanWidth,
                           const ImplicitTables* tables)
    : F_(F), world_(world), evaluation_(plane), tables_(tables), step_(std::max(scanWidth, 1)),
      a_(world.columns()),
      b_(world.columns()), out_{std::vector<double>(world.columns()), std::vector<double>(world.columns())} {}

void RelationRows::exact(int r, std::vector<double>& out) {
    evaluation_.row(F_, world_.ys[r], out.data());
}

double* RelationRows::nextOut() {
    // Flipping between two buffers keeps the previously returned row intact through the next call.
    lastOut_ ^= 1;
    return out_[lastOut_].data();
}

const double* RelationRows::row(int r) {
    if (tables_) {
        double* out = nextOut();
        tables_->row(world_.ys[r], out);
        return out;
    }
    const int last = world_.rows() - 1;
    // On the first call, or when going back, r becomes the lower exact row and the upper one is
    // forgotten.
    if (lower_ < 0 || r < lower_) {
        lower_ = r;
        exact(r, a_);
        upper_ = -1;
    }
    // The bracket advances by swapping, so the old upper row becomes the lower one without a copy.
    // Example: step 4 and r = 6 give exact rows 4 and 8.
    while (r > lower_ && (upper_ < 0 || r > upper_)) {
        if (upper_ >= 0) {
            a_.swap(b_);
            lower_ = upper_;
        }
        // This is the next multiple of the step above lower, capped at the last row, so the last
        // row is always exact.
        upper_ = std::min((lower_ / step_ + 1) * step_, last);
        exact(upper_, b_);
    }
    if (r == lower_) return a_.data();
    if (r == upper_) return b_.data();
    // Example: lower 4, upper 8 and r 6 give w = 0.5.
    const double w = double(r - lower_) / (upper_ - lower_);
    double* out = nextOut();
    for (int k = 0; k < columns(); ++k) out[k] = a_[k] + (b_[k] - a_[k]) * w;
    return out;
}

} // namespace veltar
