#pragma once
// Controls that a capture of a whole window leaves out: a window marks them
// (the graph window's palette and status bar while they hide themselves
// automatically and only show under the mouse), and a capture hides the
// marked ones that are showing for as long as it takes.

#include <QPointer>
#include <QWidget>

#include <vector>

namespace veltar {

// Marks `control` as left out of captures (or no longer).
void SetHiddenWhenCaptured(QWidget& control, bool hidden);

class CaptureHiding {
public:
    // Hides the marked, visible descendants of `window`.
    explicit CaptureHiding(QWidget& window);
    // Shows them again.
    ~CaptureHiding();
    CaptureHiding(const CaptureHiding&) = delete;
    CaptureHiding& operator=(const CaptureHiding&) = delete;

private:
    std::vector<QPointer<QWidget>> hidden_;
};

} // namespace veltar
