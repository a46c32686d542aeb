/*
 * Creates points placed with the mouse. nextpoint finds a free slot among 1..21, and plot fills it
 * either as a fresh point at world coordinates or as a copy of another point. plot then compiles
 * the point's texts and reports the definition change.
 */
#include "plot/interaction/PlotPoint.h"

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/interaction/ApplyDrag.h"
#include "plot/pipeline/ScaleT.h"

namespace veltar {

namespace {

constexpr int kLastPlotSlot = kPntCount - 1; // slot 22 is the origin O

bool Free(int slot) {
    return Doc().Pnt[std::size_t(slot)].kind == PointKind::None;
}

} // namespace

int nextpoint(int start) {
    if (start < 1 || start >= kLastPlotSlot) start = 1;
    for (int k = 0; k < kLastPlotSlot; ++k) {
        // The scan is cyclic: start = 20 gives the order 20, 21, 1, 2 … 19, while start = 21 was
        // already reset to 1 above.
        const int slot = (start - 1 + k) % kLastPlotSlot + 1;
        if (Free(slot)) return slot;
    }
    return 0;
}

bool plot(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, int copyOf) {
    if (slot < 1 || slot > kLastPlotSlot) return false;
    TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    if (copyOf >= 1 && copyOf <= kPntCount) {
        // A copy takes the whole definition, and only the caption is then replaced by this slot's
        // letter.
        p = Doc().Pnt[std::size_t(copyOf)];
    } else {
        const TFigureStyle& style = TheDocument().DefaultFigureStyle;
        p = TPointFunction{};
        p.kind = PointKind::Point;
        p.px.TextType = DragValueText(plane, true, wx, false);
        p.Py.TextType = DragValueText(plane, false, wy, false);
        // The vector text is assembled from the two coordinate texts, for example "(1.5,2)".
        p.pV.TextType = u"(" + p.px.TextType + u"," + p.Py.TextType + u")";
        p.Pr.TextType = u"0";
        p.PColorNo = style.PColorNo;
        p.RcolorNo = style.RcolorNo;
        p.PWidth = style.PWidth;
        p.RWidth = style.RWidth;
        p.Lstyle = style.Lstyle;
        p.EquationDimension = style.EquationDimension;
        p.LabelPos = 3;
    }
    p.Caption = std::u16string(1, PointLetter(slot));
    for (TVeltarfunction* f : {&p.pV, &p.px, &p.Py, &p.Pr})
        if (!f->empty()) CompileText(*f, slot, false);
    marks.DefinitionChanged(TokenOfPointNumber(slot));
    return true;
}

} // namespace veltar
