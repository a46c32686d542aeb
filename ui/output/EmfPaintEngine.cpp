/*
 * Translates QPainter calls into EMF records appended through libUEMF. begin opens the record
 * stream and handle table, writes the header and a saved device context, and selects a black pen
 * and a null brush. updateState keeps copies of the pen, brush and transform and emits new pen,
 * brush, pen-mode and clip records when these change. The draw methods map points through the kept
 * transform and emit polyline, polygon or stretched-bitmap records, and end restores the context
 * and writes the file. Every record passes through append, which clears ok_ at the first failure.
 */
#include "ui/output/EmfPaintEngine.h"

#include "ui/output/EmfPaintDevice.h"

#include <QFile>
#include <QImage>
#include <QPaintEngineState>
#include <QPainterPath>
#include <QPixmap>

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace veltar {

namespace {

// Clamps to half the int32 range and then rounds, so huge or infinite mapped coordinates never
// overflow the conversion.
std::int32_t Unit(double v) {
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max() / 2;
    return std::int32_t(std::lround(std::clamp(v, -kLimit, kLimit)));
}

U_POINTL Point(const QPointF& p) {
    return point32_set(Unit(p.x()), Unit(p.y()));
}

// Alpha is dropped; only red, green and blue are written.
U_COLORREF Colour(const QColor& c) {
    return colorref3_set(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

// Inclusive bounding box of points that are already mapped; an empty list gives an all-zero
// rectangle.
U_RECTL Bounds(const std::vector<U_POINTL>& points) {
    U_RECTL r{0, 0, 0, 0};
    if (points.empty()) return r;
    r.left = r.right = points[0].x;
    r.top = r.bottom = points[0].y;
    for (const U_POINTL& p : points) {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

// Always geometric, so widths are in units. Caps and joins not named here fall back to round caps
// and miter joins, as with Qt::SvgMiterJoin.
std::uint32_t PenCapAndJoin(const QPen& pen) {
    std::uint32_t style = U_PS_GEOMETRIC;
    switch (pen.capStyle()) {
    case Qt::FlatCap:
        style |= U_PS_ENDCAP_FLAT;
        break;
    case Qt::SquareCap:
        style |= U_PS_ENDCAP_SQUARE;
        break;
    default:
        style |= U_PS_ENDCAP_ROUND;
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::BevelJoin:
        style |= U_PS_JOIN_BEVEL;
        break;
    case Qt::RoundJoin:
        style |= U_PS_JOIN_ROUND;
        break;
    default:
        style |= U_PS_JOIN_MITER;
        break;
    }
    return style;
}

// The metafile's own dash styles, which readers draw scaled by the pen width
// as Qt does.
std::uint32_t StockDash(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine:
        return U_PS_DASH;
    case Qt::DotLine:
        return U_PS_DOT;
    case Qt::DashDotLine:
        return U_PS_DASHDOT;
    case Qt::DashDotDotLine:
        return U_PS_DASHDOTDOT;
    default:
        return U_PS_SOLID;
    }
}

// Only two Qt raster ops have EMF counterparts; every other mode draws as copy.
std::uint32_t RasterOperation(QPainter::CompositionMode mode) {
    switch (mode) {
    case QPainter::RasterOp_SourceAndDestination:
        return U_R2_MASKPEN;
    case QPainter::RasterOp_SourceXorDestination:
        return U_R2_XORPEN;
    default:
        return U_R2_COPYPEN;
    }
}

// A bottom-up 24-bit device-independent bitmap of `image`, as EMF records hold them.
struct Dib {
    // Rows are padded to four bytes and stored last row first: width 5 needs 15 bytes, so the
    // stride is 16, and source row 0 lands in the final stride.
    explicit Dib(const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_BGR888);
        const int stride = (rgb.width() * 3 + 3) & ~3;
        pixels.assign(std::size_t(stride) * rgb.height(), 0);
        for (int y = 0; y < rgb.height(); ++y)
            std::copy_n(rgb.constScanLine(y), rgb.width() * 3,
                        pixels.begin() + std::ptrdiff_t(stride) * (rgb.height() - 1 - y));
        const U_BITMAPINFOHEADER header = bitmapinfoheader_set(rgb.width(), rgb.height(), 1, 24, U_BI_RGB,
                                                               std::uint32_t(pixels.size()), 0, 0, 0, 0);
        // bitmapinfo_set allocates with malloc, hence std::free in the destructor and the deleted
        // copy operations, since a copy would free the same block twice.
        info = bitmapinfo_set(header, nullptr);
    }
    ~Dib() { std::free(info); }
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;
    std::vector<char> pixels;
    PU_BITMAPINFO info = nullptr;
};

// -1 marks styles with no EMF hatch, and selectBrush makes those solid.
std::int32_t HatchOf(Qt::BrushStyle style) {
    switch (style) {
    case Qt::HorPattern:
        return U_HS_HORIZONTAL;
    case Qt::VerPattern:
        return U_HS_VERTICAL;
    case Qt::CrossPattern:
        return U_HS_CROSS;
    case Qt::BDiagPattern:
        return U_HS_BDIAGONAL;
    case Qt::FDiagPattern:
        return U_HS_FDIAGONAL;
    case Qt::DiagCrossPattern:
        return U_HS_DIAGCROSS;
    default:
        return -1;
    }
}

} // namespace

// Both stay null until begin creates them; the destructor frees whichever is still non-null, which
// covers a painter that never reached end.
struct EmfPaintEngine::Records {
    EMFTRACK* track = nullptr;
    EMFHANDLES* handles = nullptr;
};

EmfPaintEngine::EmfPaintEngine(EmfPaintDevice& device)
    : QPaintEngine(AllFeatures), device_(device), records_(std::make_unique<Records>()) {}

EmfPaintEngine::~EmfPaintEngine() {
    if (records_->track) emf_free(&records_->track);
    if (records_->handles) emf_htable_free(&records_->handles);
}

// emf_append takes ownership of the record through U_REC_FREE. A null record from a failed
// builder, a missing stream or an append error clears ok_, and only begin sets it again.
void EmfPaintEngine::append(char* record) {
    if (!record || !records_->track ||
        emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), records_->track, U_REC_FREE))
        ok_ = false;
}

bool EmfPaintEngine::begin(QPaintDevice*) {
    ok_ = emf_start(QFile::encodeName(device_.fileName()).constData(), 1 << 20, 1 << 20, &records_->track) ==
              0 &&
          emf_htable_create(128, 128, &records_->handles) == 0;
    if (!ok_) return false;
    const QSize size = device_.size();
    const int dpi = device_.dpi();
    // Bounds are inclusive device units, while frame is in hundredths of a millimetre: 960 × 720
    // units at 96 dpi give a frame of 25400 × 19050.
    const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(size.width() - 1, size.height() - 1));
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(Unit(size.width() * 2540.0 / dpi),
                                                                   Unit(size.height() * 2540.0 / dpi)));
    const U_SIZEL device = sizel_set(size.width(), size.height());
    // The reference size in millimetres is at least 1 on each side, so a tiny picture never
    // reports zero.
    const U_SIZEL millimetres = sizel_set(std::max(1, Unit(size.width() * 25.4 / dpi)),
                                          std::max(1, Unit(size.height() * 25.4 / dpi)));
    append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, device, millimetres, 0));
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    // applyClip restores this saved state to widen a clip, and end pops it.
    append(U_EMRSAVEDC_set());
    // Both handles are still 0 here, so the first selection emits no delete record.
    pen_ = QPen(Qt::black);
    brush_ = QBrush();
    selectPen();
    selectBrush();
    return ok_;
}

bool EmfPaintEngine::end() {
    if (!records_->track) return false;
    // Pops the context saved in begin, or re-saved by applyClip, before the end record.
    append(U_EMRRESTOREDC_set(-1));
    append(U_EMREOF_set(0, nullptr, records_->track));
    // emf_finish writes the accumulated records to the file; a failure here is what makes ok
    // report an unwritten file.
    if (emf_finish(records_->track, records_->handles) != 0) ok_ = false;
    emf_free(&records_->track);
    emf_htable_free(&records_->handles);
    return ok_;
}

void EmfPaintEngine::selectPen() {
    std::uint32_t handle = 0;
    std::vector<U_STYLEENTRY> dashes;
    // Non-cosmetic widths are scaled by the square root of the transform's determinant, which is
    // the linear scale for a uniform transform: width 2 under a 3× scale becomes 6 units. Widths
    // below 1, including cosmetic width 0, become 1.
    const double width = pen_.isCosmetic()
                             ? std::max(1.0, pen_.widthF())
                             : std::max(1.0, pen_.widthF() * std::sqrt(std::abs(transform_.determinant())));
    std::uint32_t style = PenCapAndJoin(pen_);
    if (pen_.style() == Qt::NoPen) {
        style = U_PS_NULL;
    } else if (const std::uint32_t dash = StockDash(pen_.style()); dash != U_PS_SOLID) {
        style |= dash;
    } else if (pen_.style() == Qt::CustomDashLine) {
        // Qt dash lengths are in pen widths; here they become units of at least 1, so pattern {4,
        // 2} at width 1.5 gives {6, 3}. An empty pattern leaves the pen solid.
        for (qreal d : pen_.dashPattern())
            dashes.push_back(std::uint32_t(std::max<long>(1, std::lround(d * width))));
        if (!dashes.empty()) style |= U_PS_USERSTYLE;
    }
    PU_EXTLOGPEN logPen =
        extlogpen_set(style, std::uint32_t(std::lround(width)), U_BS_SOLID, Colour(pen_.color()), 0,
                      U_NUM_STYLEENTRY(dashes.size()), dashes.empty() ? nullptr : dashes.data());
    // The new pen is selected before the old handle is deleted, so the context never deletes the
    // object it currently uses.
    append(extcreatepen_set(&handle, records_->handles, nullptr, 0, nullptr, logPen));
    std::free(logPen);
    append(selectobject_set(handle, records_->handles));
    if (penHandle_) append(deleteobject_set(&penHandle_, records_->handles));
    penHandle_ = handle;
}

void EmfPaintEngine::selectBrush() {
    std::uint32_t handle = 0;
    const Qt::BrushStyle style = brush_.style();
    if (style == Qt::TexturePattern) {
        // The pattern is stored at its drawn size: readers repeat it unscaled.
        const QImage texture = brush_.textureImage();
        // The tile is the texture's bounding box under the brush transform, so an 8 × 8 texture
        // scaled by 2 becomes 16 × 16; expandedTo keeps it at least 1 × 1.
        const QSize tile =
            brush_.transform().mapRect(QRectF(QPointF(), texture.size())).toAlignedRect().size();
        const Dib dib(texture.scaled(tile.expandedTo(QSize(1, 1))));
        append(createdibpatternbrushpt_set(&handle, records_->handles, U_DIB_RGB_COLORS, dib.info,
                                           std::uint32_t(dib.pixels.size()), dib.pixels.data()));
    } else if (style == Qt::NoBrush) {
        // A null brush, whose colour is ignored.
        append(createbrushindirect_set(&handle, records_->handles,
                                       logbrush_set(U_BS_NULL, Colour(Qt::white), 0)));
    } else if (const std::int32_t hatch = HatchOf(style); hatch >= 0) {
        append(createbrushindirect_set(&handle, records_->handles,
                                       logbrush_set(U_BS_HATCHED, Colour(brush_.color()), hatch)));
    } else {
        // Every remaining style, including gradients and the dense patterns, becomes a solid brush
        // in brush_.color().
        append(createbrushindirect_set(&handle, records_->handles,
                                       logbrush_set(U_BS_SOLID, Colour(brush_.color()), 0)));
    }
    append(selectobject_set(handle, records_->handles));
    if (brushHandle_) append(deleteobject_set(&brushHandle_, records_->handles));
    brushHandle_ = handle;
}

void EmfPaintEngine::applyClip(const QPaintEngineState& state) {
    // Restoring the saved context is the only way to widen a clip; the pen,
    // brush and pen mode are selected again afterwards.
    append(U_EMRRESTOREDC_set(-1));
    append(U_EMRSAVEDC_set());
    // The restore drops the selected objects, so the handles are zeroed and the reselection below
    // emits no delete for them.
    penHandle_ = brushHandle_ = 0;
    selectPen();
    selectBrush();
    // Uses the incoming mode when this same update changes it, otherwise the painter's current
    // mode.
    append(U_EMRSETROP2_set(RasterOperation(
        state.state() & DirtyCompositionMode ? state.compositionMode() : painter()->compositionMode())));
    if (!painter()->hasClipping()) return;
    // Only the clip's bounding rectangle is kept, mapped through transform_, and QRect's inclusive
    // right and bottom become exclusive: columns 10..19 become 10..20.
    const QRect clip = transform_.mapRect(painter()->clipBoundingRect()).toAlignedRect();
    append(U_EMRINTERSECTCLIPRECT_set(
        rectl_set(point32_set(clip.left(), clip.top()), point32_set(clip.right() + 1, clip.bottom() + 1))));
}

void EmfPaintEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags dirty = state.state();
    // The transform is stored first because the pen width and any clip in this same update are
    // mapped through it.
    if (dirty & DirtyTransform) transform_ = state.transform();
    // A transform change alone re-selects the current pen, since its width depends on the scale.
    if (dirty & DirtyPen || dirty & DirtyTransform) {
        pen_ = dirty & DirtyPen ? state.pen() : pen_;
        selectPen();
    }
    if (dirty & DirtyBrush) {
        brush_ = state.brush();
        selectBrush();
    }
    if (dirty & DirtyCompositionMode) append(U_EMRSETROP2_set(RasterOperation(state.compositionMode())));
    if (dirty & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) applyClip(state);
}

// Parts with fewer than two points are dropped. A single remaining part becomes one polygon or
// polyline, and several become one poly-polygon or poly-polyline. Outlines with NoPen emit
// nothing, while filled shapes still emit with the null pen so that only the fill shows.
void EmfPaintEngine::polyRecord(const std::vector<std::vector<QPointF>>& parts, bool filled) {
    if (!filled && pen_.style() == Qt::NoPen) return;
    std::vector<U_POINTL> points;
    std::vector<std::uint32_t> counts;
    for (const auto& part : parts) {
        if (part.size() < 2) continue;
        counts.push_back(std::uint32_t(part.size()));
        for (const QPointF& p : part) points.push_back(Point(transform_.map(p)));
    }
    if (counts.empty()) return;
    const U_RECTL bounds = Bounds(points);
    const auto n = std::uint32_t(points.size());
    if (counts.size() == 1)
        append(filled ? U_EMRPOLYGON_set(bounds, n, points.data())
                      : U_EMRPOLYLINE_set(bounds, n, points.data()));
    else if (filled)
        append(U_EMRPOLYPOLYGON_set(bounds, std::uint32_t(counts.size()), counts.data(), n, points.data()));
    else
        append(U_EMRPOLYPOLYLINE_set(bounds, std::uint32_t(counts.size()), counts.data(), n, points.data()));
}

void EmfPaintEngine::drawPath(const QPainterPath& path) {
    std::vector<std::vector<QPointF>> parts;
    // toSubpathPolygons flattens curves, so curves and text outlines arrive as polygons.
    for (const QPolygonF& polygon : path.toSubpathPolygons())
        parts.emplace_back(polygon.begin(), polygon.end());
    const bool filled = brush_.style() != Qt::NoBrush;
    if (filled)
        append(U_EMRSETPOLYFILLMODE_set(path.fillRule() == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
    polyRecord(parts, filled);
}

void EmfPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) {
    // ConvexMode and OddEvenMode fill with the alternate rule; only WindingMode uses winding.
    const bool filled = mode != PolylineMode && brush_.style() != Qt::NoBrush;
    if (filled) append(U_EMRSETPOLYFILLMODE_set(mode == WindingMode ? U_WINDING : U_ALTERNATE));
    std::vector<QPointF> part(points, points + pointCount);
    // An unfilled polygon repeats its first point so that the outline closes; PolylineMode stays
    // open.
    if (mode != PolylineMode && !filled && pointCount > 0) part.push_back(points[0]);
    polyRecord({part}, filled);
}

void EmfPaintEngine::drawLines(const QLineF* lines, int lineCount) {
    std::vector<std::vector<QPointF>> parts;
    parts.reserve(std::size_t(lineCount));
    // Each line is its own two-point part, so n lines emit one poly-polyline, or a single polyline
    // when n is 1.
    for (int i = 0; i < lineCount; ++i) parts.push_back({lines[i].p1(), lines[i].p2()});
    polyRecord(parts, false);
}

void EmfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
    drawImage(r, pm.toImage(), sr);
}

void EmfPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                               Qt::ImageConversionFlags) {
    // The source rectangle is cut out first; an empty result draws nothing.
    const QImage part = image.copy(sr.toAlignedRect());
    if (part.isNull()) return;
    // The target is the bounding rectangle of r under transform_, and the bitmap is stretched to
    // fill it.
    const QRect target = transform_.mapRect(r).toAlignedRect();
    const Dib dib(part);
    const U_POINTL topLeft = point32_set(target.left(), target.top());
    const U_RECTL bounds = rectl_set(topLeft, point32_set(target.right(), target.bottom()));
    // Stretches the whole cut-out bitmap onto the target with SRCCOPY, independent of the pen
    // mode.
    append(U_EMRSTRETCHDIBITS_set(bounds, topLeft, point32_set(target.width(), target.height()),
                                  point32_set(0, 0), point32_set(part.width(), part.height()),
                                  U_DIB_RGB_COLORS, U_SRCCOPY, dib.info, std::uint32_t(dib.pixels.size()),
                                  const_cast<char*>(dib.pixels.data())));
}

} // namespace veltar
