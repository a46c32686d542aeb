#include "plot/pipeline/PaintingThread.h"

#include "plot/pipeline/CallerBridge.h"
#include "plot/pipeline/CarriedHosts.h"

#include <QThread>
#include <QThreadPool>

#include <exception>

namespace veltar {

namespace {

bool& PaintingThreadUsed() {
    static bool used = true;
    return used;
}

} // namespace

void UsePaintingThread(bool used) {
    PaintingThreadUsed() = used;
}

void RunOnPaintingThread(const std::function<void()>& drawing) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (!PaintingThreadUsed() || pool.contains(QThread::currentThread())) {
        drawing();
        return;
    }
    std::exception_ptr failure;
    CallerBridge bridge;
    CarriedHosts carried(bridge);
    pool.start([&] {
        // The drawing does not count as one of the pool's busy threads: a
        // drawing started by a carried call (a script that redraws) must find
        // a thread of its own, even where the pool has only one.
        pool.releaseThread();
        try {
            drawing();
        } catch (...) {
            failure = std::current_exception();
        }
        pool.reserveThread();
        bridge.finish();
    });
    bridge.serveUntilFinished();
    if (failure) std::rethrow_exception(failure);
}

} // namespace veltar
