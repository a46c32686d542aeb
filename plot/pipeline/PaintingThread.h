#pragma once
// Qt's raster engine hands every batch of 96 or more spans to the global
// thread pool and waits for it, unless it already paints on a thread of that
// pool.  A drawing made of many thin strokes (a graph's polyline, a circle's
// outline) fills a few hundred one-pixel spans per batch, so the handoffs cost
// more than the filling, and on one core they are pure waiting.
//
// RunOnPaintingThread runs such a drawing on a thread of that pool, so its
// fills happen inline, while the calling thread waits.  Every call the drawing
// makes upward through the evaluation host and the plane host (the keyboard,
// the mouse, progress, a parameter shown anew) is carried back and run on the
// calling thread while the drawing waits for it, so the windows are only ever
// touched from their own thread and see the calls in the same order as before.
// A caller that already is a thread of the pool draws itself.

#include <functional>

namespace veltar {

void RunOnPaintingThread(const std::function<void()>& drawing);

// Whether drawings go to the pool's thread (the default).  A process whose
// leak checker cannot follow the font caches Qt keeps per thread on the
// pool's threads (a fuzz target) draws on its own thread instead.
void UsePaintingThread(bool used);

} // namespace veltar
