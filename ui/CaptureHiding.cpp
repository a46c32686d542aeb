/*
 * Marks widgets through a dynamic property, and a CaptureHiding object hides the marked
 * descendants of a window that are visible when it is built. Its destructor shows those again.
 * Only widgets it hid itself come back. The QPointer list skips any widget deleted in the
 * meantime.
 */
#include "ui/CaptureHiding.h"

namespace veltar {

namespace {

constexpr const char* kProperty = "veltarHiddenWhenCaptured";

} // namespace

void SetHiddenWhenCaptured(QWidget& control, bool hidden) {
    control.setProperty(kProperty, hidden);
}

CaptureHiding::CaptureHiding(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden ones are skipped so that the destructor does not show a control that was already
        // hidden.
        if (!control->property(kProperty).toBool() || !control->isVisible()) continue;
        control->hide();
        hidden_.emplace_back(control);
    }
}

CaptureHiding::~CaptureHiding() {
    for (const QPointer<QWidget>& control : hidden_)
        if (control) control->show();
}

} // namespace veltar
