#include "plot/pipeline/PaintingThread.h"

#include "plot/pipeline/CallerBridge.h"
#include "plot/pipeline/CarriedHosts.h"

#include <QThread>
#include <QThreadPool>

#include <exception>

namespace veltar {

void RunOnPaintingThread(const std::function<void()>& drawing) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread())) {
        drawing();
        return;
    }
    bool started = false;
    std::exception_ptr failure;
    {
        CallerBridge bridge;
        CarriedHosts carried(bridge);
        carried.pollEscape();
        started = pool.tryStart([&] {
            try {
                drawing();
            } catch (...) {
                failure = std::current_exception();
            }
            bridge.finish();
        });
        if (started) bridge.serveUntilFinished([&] { carried.pollEscape(); });
    }
    if (!started) drawing();
    if (failure) std::rethrow_exception(failure);
}

} // namespace veltar
