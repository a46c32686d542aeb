#pragma once
// Carries calls from a worker thread back to the thread that started the
// worker, one at a time: the worker waits while its call runs there.  The
// starting thread serves the calls until the worker says it has finished and
// does nothing else meanwhile, so the two threads never run at once.

#include <QThread>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace veltar {

class CallerBridge {
public:
    CallerBridge() : caller_(QThread::currentThread()) {}

    // Runs `call` on the starting thread and returns its result (at once when
    // already there); an exception it throws is thrown here.
    template <class Call> auto carry(Call&& call) {
        using Result = std::invoke_result_t<Call>;
        if constexpr (std::is_void_v<Result>) {
            run(call);
        } else {
            std::optional<Result> result;
            run([&] { result.emplace(call()); });
            return std::move(*result);
        }
    }

    bool onStartingThread() const { return QThread::currentThread() == caller_; }

    // On the starting thread: runs the carried calls until finish().
    void serveUntilFinished() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return pending_ != nullptr || finished_; });
            if (!pending_) return;
            lock.unlock();
            std::exception_ptr failure;
            try {
                (*pending_)();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            failure_ = failure;
            pending_ = nullptr;
            changed_.notify_all();
        }
    }

    // On the worker, after its last call.
    void finish() {
        std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

private:
    void run(const std::function<void()>& call) {
        if (onStartingThread()) {
            call();
            return;
        }
        std::unique_lock lock(mutex_);
        pending_ = &call;
        changed_.notify_all();
        changed_.wait(lock, [this] { return pending_ == nullptr; });
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

    QThread* caller_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* pending_ = nullptr;
    std::exception_ptr failure_;
    bool finished_ = false;
};

} // namespace veltar
