/*
 * Computes the curve pieces inside one marching-squares cell. Cell takes the corner values and
 * signs and places its box in view coordinates. pieces() counts the zero corners to choose a case,
 * and each case appends at most two lines to the caller's array through add(). Crossings on edges
 * come from linear interpolation, rounded to whole view steps.
 */
#include "plot/implicit/ImplicitCell.h"

#include <cmath>

namespace veltar {
namespace {

enum Edge { Top, Bottom, Left, Right };

class Cell {
public:
    // x1_ and y1_ are the cell's right column and lower row times factor; x0_ and y0_ lie one
    // factor before them. For example, column 3, row 5 and factor 4 give x from 8 to 12 and y from
    // 16 to 20.
    Cell(const CellCorners& k, int column, int row, int factor, QLine* out)
        : k_(k), x1_(column * factor), x0_(x1_ - factor), y1_(row * factor), y0_(y1_ - factor), f_(factor),
          out_(out) {}

    int pieces();

private:
    // The crossing on an edge from value a to value b lies the fraction
    // b / (b - a) of the edge away from b's end.
    int steps(double a, double b) const {
        // Equal values give the midpoint, and the clamp keeps the point on the edge. For example,
        // a = -1, b = 3 and factor 4 give t = 0.75, which is 3 steps back from b's end. That is
        // one step from a's end, where the line from -1 to 3 crosses zero.
        double t = a == b ? 0.5 : b / (b - a);
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return int(std::floor(t * f_ + 0.5));
    }
    QPoint edge(Edge e) const {
        const double* v = k_.v;
        switch (e) {
        case Top:
            return {x1_ - steps(v[TL], v[TR]), y0_};
        case Bottom:
            return {x1_ - steps(v[BL], v[BR]), y1_};
        case Left:
            return {x0_, y1_ - steps(v[TL], v[BL])};
        default:
            return {x1_, y1_ - steps(v[TR], v[BR])};
        }
    }
    QPoint corner(int c) const { return {c == TL || c == BL ? x0_ : x1_, c == TL || c == TR ? y0_ : y1_}; }
    void add(QPoint a, QPoint b) { out_[n_++] = QLine(a, b); }
    void across(Edge a, Edge b) { add(edge(a), edge(b)); }
    // Cutting corner c joins the crossings on the two edges that meet at c.
    void cut(int c) { add(edge(c == TL || c == TR ? Top : Bottom), edge(c == TL || c == BL ? Left : Right)); }
    void segment(int a, int b) { add(corner(a), corner(b)); }
    // With the enum order, the opposite corner is the diagonal partner: TL with BR, TR with BL.
    static int opposite(int c) { return 3 - c; }
    // True only when both signs are non-zero and unlike.
    bool differ(int a, int b) const { return k_.s[a] * k_.s[b] < 0; }
    // The one corner whose sign differs from the other non-zero corners.
    int oddCorner() const;

    void noZero();
    void oneZero(int zero);
    void twoZeros();

    const CellCorners& k_;
    int x1_, x0_, y1_, y0_, f_;
    QLine* out_;
    int n_ = 0;
};

int Cell::oddCorner() const {
    for (int c = 0; c < 4; ++c) {
        if (k_.s[c] == 0) continue;
        int same = 0;
        for (int d = 0; d < 4; ++d) same += d != c && k_.s[d] == k_.s[c];
        if (same == 0) return c;
    }
    // Falls back to TL when no corner stands alone in its sign.
    return TL;
}

void Cell::noZero() {
    const int positive = (k_.s[TL] > 0) + (k_.s[TR] > 0) + (k_.s[BL] > 0) + (k_.s[BR] > 0);
    // With one or three positive corners, the lone corner is cut off; the caller rules out zero
    // and four.
    if (positive != 2) return cut(oddCorner());
    // Two equal signs along the bottom edge mean that one line runs between the left and right
    // edges.
    if (k_.s[BL] == k_.s[BR]) return across(Left, Right);
    if (k_.s[BL] == k_.s[TL]) return across(Top, Bottom);
    // A saddle: the diagonal with the larger product keeps its corners apart.
    const double* v = k_.v;
    if (std::fabs(v[BL] * v[TR]) > std::fabs(v[BR] * v[TL])) {
        cut(BL);
        cut(TR);
    } else {
        cut(BR);
        cut(TL);
    }
}

void Cell::oneZero(int zero) {
    const double* v = k_.v;
    int others[3], m = 0;
    for (int c = 0; c < 4; ++c)
        if (c != zero) others[m++] = c;
    const bool oneSign = k_.s[others[0]] == k_.s[others[1]] && k_.s[others[1]] == k_.s[others[2]];
    if (oneSign) {
        int smallest = others[0], largest = others[0];
        for (int c : others) {
            if (std::fabs(v[c]) < std::fabs(v[smallest])) smallest = c;
            if (std::fabs(v[c]) > std::fabs(v[largest])) largest = c;
        }
        // All three other corners share a sign, so the curve only touches the zero corner. A
        // segment to the corner nearest zero is drawn unless the largest magnitude lies diagonally
        // across from the zero.
        if (largest != opposite(zero)) segment(zero, smallest);
        return;
    }
    // With mixed signs, a positive sum of the diagonal products cuts off the odd corner. Otherwise
    // the sign of the edge products chooses a line between top and bottom or between left and
    // right.
    if (v[BL] * v[TR] + v[BR] * v[TL] > 0)
        cut(oddCorner());
    else if (v[BL] * v[BR] + v[TL] * v[TR] < 0)
        across(Bottom, Top);
    else
        across(Left, Right);
}

void Cell::twoZeros() {
    int z[2], m = 0;
    for (int c = 0; c < 4; ++c)
        if (k_.s[c] == 0) z[m++] = c;
    // The left and the top edge belong to the neighbouring cells.
    const bool leftEdge = z[0] == TL && z[1] == BL, topEdge = z[0] == TL && z[1] == TR;
    if (!leftEdge && !topEdge) segment(z[0], z[1]);
    // A sign change along the bottom or top edge adds a line between those edges. Otherwise, a
    // change along a side edge adds one between the sides.
    if (differ(BL, BR) || differ(TL, TR))
        across(Bottom, Top);
    else if (differ(BL, TL) || differ(BR, TR))
        across(Left, Right);
}

int Cell::pieces() {
    int zeros = 0, zero = 0;
    for (int c = 0; c < 4; ++c)
        if (k_.s[c] == 0) ++zeros, zero = c;
    switch (zeros) {
    case 0:
        noZero();
        break;
    case 1:
        oneZero(zero);
        break;
    case 2:
        twoZeros();
        break;
    case 3: {
        int nonZero = 0;
        for (int c = 0; c < 4; ++c)
            if (k_.s[c] != 0) nonZero = c;
        // With three zeros, the drawn diagonal avoids both the non-zero corner and its opposite.
        if (nonZero == BL || nonZero == TR)
            segment(BR, TL);
        else
            segment(BL, TR);
        break;
    }
    // With all four corners zero, only the bottom edge is drawn, so a flat zero area gives one
    // line per cell.
    default:
        segment(BL, BR);
        break;
    }
    return n_;
}

} // namespace

// A fresh Cell is built on each call; out must have room for two lines.
int CellPieces(const CellCorners& corners, int column, int row, int factor, QLine out[2]) {
    return Cell(corners, column, row, factor, out).pieces();
}

} // namespace veltar
