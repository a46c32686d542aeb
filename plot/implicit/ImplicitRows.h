#pragma once
// The values of F(x, y) on the pixel grid of the drawing area, row by row,
// as doubles (NaN where undefined), over the columns -1..x.VHigh + 1 (index
// column + 1).  Rows are always screen pixels: world positions are taken at
// resolution factor 1, also while a picture is drawn at a larger factor.

#include "engine/compiler/Expression.h"
#include "engine/evaluation/RowRequest.h"
#include "engine/values/Row.h"

#include <memory>
#include <vector>

namespace veltar {

class ScaleT;
class ImplicitTables;

// World x of the columns -1..VHigh + 1 and world y of the rows 0..VHigh.
struct PixelWorld {
    explicit PixelWorld(const ScaleT& plane);
    int columns() const { return int(xs.size()); }
    int rows() const { return int(ys.size()); }
    std::vector<Extended> xs, ys;
};

// Evaluates the relation's rows with the parameter y set to each row's world
// value (restored on destruction).
class RowEvaluation {
public:
    explicit RowEvaluation(ScaleT& plane);
    ~RowEvaluation();
    RowEvaluation(const RowEvaluation&) = delete;
    RowEvaluation& operator=(const RowEvaluation&) = delete;
    // F over the columns -1..VHigh + 1 at world y; out has VHigh + 3 entries.
    void row(const TVeltarfunction& F, Extended y, double* out);

private:
    ScaleT& plane_;
    Extended savedY_;
    RowResult result_;
};

// The rows of the scan: every ScanWidth-th row (and the first and the last)
// evaluated, the rows between interpolated linearly; or, with tables, every
// row interpolated from the 11 x 11 nodes.  Rows are asked for in order;
// a returned row stays as it is through the next call, so that a pass can
// keep the row above without copying it.
class RelationRows {
public:
    RelationRows(ScaleT& plane, const TVeltarfunction& F, const PixelWorld& world, int scanWidth,
                 const ImplicitTables* tables);
    int columns() const { return world_.columns(); }
    const double* row(int r);

private:
    void exact(int r, std::vector<double>& out);
    // The interpolated rows alternate between two buffers.
    double* nextOut();

    const TVeltarfunction& F_;
    const PixelWorld& world_;
    RowEvaluation evaluation_;
    const ImplicitTables* tables_;
    int step_;
    int lower_ = -1, upper_ = -1; // the exact rows around the current one
    std::vector<double> a_, b_, out_[2];
    int lastOut_ = 0;
};

} // namespace veltar
