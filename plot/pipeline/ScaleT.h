#pragma once
// The coordinate plane of the graph window: the two axes, the sampled rows
// the graph kinds share, the twelve layers and four recorded pictures, the
// change tracking, and the drawing pipeline (SetScales / DrawGraph).  There
// is one instance, GraphScale(); it draws into its layers, and layer 0 is
// the composed picture that the window shows and the exports copy.

#include "document/AxisState.h"
#include "document/ColorSet.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/Row.h"
#include "plot/axes/ScaleSubT.h"
#include "plot/graphs/Locus.h"
#include "plot/implicit/CfnImage.h"
#include "plot/pipeline/ChangeTracking.h"

#include <QImage>
#include <QPicture>

#include <array>
#include <vector>

namespace veltar {

inline constexpr int kLayerCount = 12;
inline constexpr std::int32_t kBackgroundColour = 0xFFFFFF;
// The largest drawing area: the sampled rows end at column kRowHigh, and no
// window or export asks for more than 2500 x 1800 pixels.
inline constexpr int kMaxViewWidth = kRowHigh - 10;
inline constexpr int kMaxViewHeight = 1800;

class ScaleT {
public:
    ScaleT();
    ScaleT(const ScaleT&) = delete;
    ScaleT& operator=(const ScaleT&) = delete;

    ScaleSubT x;
    ScaleSubT y;
    PlaneState& plane; // SquareQ, psmesh, FAxisWidth, AxisOnF, Letterposition, ThetaNum, LetterFrac
    bool ScaleOn = false;
    bool curveon = false;
    std::uint8_t AxisStyle = 0;

    ChangeTracking changes;
    // Tests of single object kinds draw on a blank plane without the axes.
    bool drawsAxes = true;

    // Layer 0 (the composed picture) exists from the first SetViewSize or
    // drawing on; the others are made, blank, on first use through Layer(), so that a drawing without
    // afterimages or implicit functions does not pay for area-sized images
    // it would never draw on.
    std::array<QImage, kLayerCount> GraphLayers;
    QImage& Layer(int index);
    // What the current drawing produced for afterimages, played onto layer 1
    // before the next drawing.  The stored afterimages are replayed straight
    // onto layer 1, the axes picture is kept as a finished image, and the
    // graph picture is drawn straight onto layer 0 (none of them is replayed
    // anywhere else).
    QPicture AfterimageMeta;
    QImage AxesImage;
    // The coarse region grids of C1..C9.
    CfnImages cfnImages;
    // The samples of the curve-kind points, per point slot.
    TLocuses LocusValue;
    // The point values before the last recomputation: where the traces of
    // moving points start.
    TPntValue PreviousPointValues{};

    // The x of every pixel column (shared with the evaluator as its standard row).
    TAValue& Xvalue();
    // The sampled rows of y1..y20 (1..20).
    TyfxValue& YfxValue(int k);

    // Both ranges; Low < High is required (false otherwise, nothing changes).
    // With draw, a full redraw follows.
    bool SetArea(Extended lx, Extended ly, Extended hx, Extended hy, bool draw);
    // The same after recording the current area in the area history (not
    // while a drag is in progress).
    bool SetAreaplus(Extended lx, Extended ly, Extended hx, Extended hy, bool draw);
    void AreaSquare(Extended k);
    void zoomX(Extended kx, Extended ky, Extended px, Extended py);
    bool isSquare() const { return x.ratio() == y.ratio(); }
    void SetXvalue();

    // Drawing-area size in pixels, bounded to 1..kMaxViewWidth and
    // 1..kMaxViewHeight; VLow of both axes becomes 0.  Recreates the layers
    // and marks everything changed.
    void SetViewSize(int width, int height);

    // The full redraw: the afterimage layer and the axes (SetAimage), the
    // objects (SetFGraph → DrawGraph), the interval lines, the host's
    // overlays; then the changes are cleared and the host is told.
    void SetScales();
    void SetAimage();
    void SetFGraph();
    // Computes what changed (parameters, points, loci, graph rows) and draws
    // the objects onto layer 0 and the afterimage picture, the implicit
    // functions onto their layers.
    void DrawGraph(bool AimageOnly);
    // A script's Calc and OverDraw: the previous drawing becomes an
    // afterimage frame on layer 1, the objects are computed and drawn again
    // (DrawGraph) without the axes; with `show` the implicit functions are
    // combined onto layer 0.  The change marks are cleared, all but
    // AfterimagesChanged.
    void ComputeObjects(bool show);

    bool AxisOn() const;
    int GetAxiswidth() const { return plane.FAxisWidth; }
    void SetAxiswidth(int w);
    Extended pscaxiswidthE() const;
    int pscaxiswidth() const;
    int Dd() const;

    int drawCount() const { return drawCount_; }

private:
    // SetViewSize without making layer 0 when it does not exist yet.
    void applyViewSize(int width, int height);
    void fillLayer(int index);
    // Copies `source` (an image of the drawing area) onto layer `target`.
    void copyOnto(int target, const QImage& source);
    void playOnto(int layer, const QPicture& picture);
    void combineOnto(int target, int source);
    void combineOnto(int target, const QImage& source);

    bool drawing_ = false;
    int drawCount_ = 0;
};

// The layer copy mode: target := target AND source (both RGB32 of one size).
void CombineAnd(QImage& target, const QImage& source);

ScaleT& GraphScale();
// A new plane on the document's current axes (tests and a new document).
void ResetGraphScale();

// The drawing scale of marks and fonts on screen (ScreenScale × presentation).
struct ScreenFactors {
    double ScreenScale = 1;
    double PresentationMode = 0; // 0, 0.25, 0.5, 0.75 or 1
    double PresentationScale() const { return 1 + PresentationMode; }
    double PresentationPenScale() const { return 1 + PresentationMode * 0.8; }
    // The scale at which width numbers become pixels on screen.
    double DrawingScale() const { return PresentationScale() * ScreenScale; }
};
ScreenFactors& Screen();
// How near (in pixels) the mouse must come to an object to hit it.
int NearDistance();

} // namespace veltar
