/*
 * Declares the engine owned by EmfPaintDevice. begin and end bracket each painter session,
 * updateState and the draw overrides emit records between them, and ok reports whether every step
 * so far has succeeded.
 */
#pragma once
// The paint engine behind EmfPaintDevice (see there for what it records).

#include <QBrush>
#include <QPaintEngine>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

namespace veltar {

class EmfPaintDevice;

class EmfPaintEngine : public QPaintEngine {
public:
    explicit EmfPaintEngine(EmfPaintDevice& device);
    ~EmfPaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    // Reported as User, since no built-in engine type applies.
    Type type() const override { return QPaintEngine::User; }
    bool ok() const { return ok_; }

private:
    void append(char* record);
    void selectPen();
    void selectBrush();
    void applyClip(const QPaintEngineState& state);
    void polyRecord(const std::vector<std::vector<QPointF>>& parts, bool filled);

    EmfPaintDevice& device_;
    struct Records; // libUEMF's growing file and its object handle table
    std::unique_ptr<Records> records_;
    // Set by begin; cleared by any failed record or a failed finish.
    bool ok_ = false;
    QPen pen_;
    QBrush brush_;
    // The current painter transform; every point, clip and image target is mapped through it
    // before it is written.
    QTransform transform_;
    // Handle-table entries of the selected pen and brush; 0 means there is nothing to delete.
    std::uint32_t penHandle_ = 0;
    std::uint32_t brushHandle_ = 0;
    bool clipSaved_ = false;
};

} // namespace veltar
