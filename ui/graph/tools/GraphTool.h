#pragma once
// One mouse mode of the graph window: the paint box hands it the mouse
// presses, moves and releases in view pixels, and lets it paint temporary
// marks (frames, cross-hairs, previews) over the picture.  A tool changes
// the document only through the document controller.

#include <QPainter>
#include <QPoint>
#include <QString>

#include <functional>

namespace veltar {

class DocumentController;

struct ToolEvent {
    QPoint pos; // view pixels of the drawing area
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;

    bool shift() const { return modifiers.testFlag(Qt::ShiftModifier); }
    bool ctrl() const { return modifiers.testFlag(Qt::ControlModifier); }
    bool alt() const { return modifiers.testFlag(Qt::AltModifier); }
};

// What every tool may ask of the window around it.
struct ToolContext {
    DocumentController& controller;
    // Repaint the paint box (the tool's marks changed).
    std::function<void()> repaint;
    // The second status panel shows `text` (empty: the area text).
    std::function<void(const QString&)> showHint;
    // The cursor shape over the paint box.
    std::function<void(Qt::CursorShape)> setCursor;
};

class GraphTool {
public:
    explicit GraphTool(ToolContext& context) : context_(context) {}
    virtual ~GraphTool() = default;
    GraphTool(const GraphTool&) = delete;
    GraphTool& operator=(const GraphTool&) = delete;

    virtual void press(const ToolEvent&) {}
    virtual void move(const ToolEvent&) {}
    virtual void release(const ToolEvent&) {}
    // Temporary marks over layer 0; `painter` paints the paint box.
    virtual void paintOverlay(QPainter&) {}
    // The tool is left (another mode was chosen): end what is under way.
    virtual void leave() {}

protected:
    ToolContext& context_;
};

} // namespace veltar
