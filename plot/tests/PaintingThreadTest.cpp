// A drawing run on a thread of the painter's pool: its calls up to the
// evaluation host, the plane host and the document hooks are run on the
// calling thread with their answers passed back (the drag test of points,
// a query of the document, where the drawing runs); the keyboard is asked for
// Esc at most every 20 ms however often the escape check asks; the hosts are
// put back; a failure reaches the caller; and a host call that itself draws
// and paints while the pool has a single thread does not wait for ever.

#include "plot/pipeline/PaintingThread.h"
#include "document/DocumentHooks.h"
#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/PlotReset.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace veltar::testing {
namespace {

bool OnPoolThread() {
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

// Answers every query and notes the thread of each call.
class RecordingHosts : public EvalHost, public PlaneHost, public DocumentHooks {
public:
    TpointE mouseWorld() const override {
        note();
        return {1.5L, -2};
    }
    bool keyPressed(int key) const override {
        note();
        ++keyPolls;
        return key == kEscapeKeyCode ? escHeld.load() : key == 'A';
    }
    bool dragging() const override {
        note();
        if (drawAgainWhenAsked) RunOnPaintingThread([this] { nestedSawScript = Host().scriptRunning(); });
        if (paintWhenAsked) {
            // Hundreds of spans per fill: the painter hands them to its pool.
            QImage window(600, 600, QImage::Format_RGB32);
            window.fill(Qt::white);
            QPainter painter(&window);
            painter.setPen(QPen(Qt::blue, 0));
            for (int y = 0; y < 600; y += 2) painter.drawLine(0, y, 599, y);
            painted = window.pixelColor(300, 300) == QColor(Qt::blue);
        }
        return true;
    }
    bool scriptRunning() const override {
        note();
        return true;
    }
    PointDragFlags pointDragFlags(int slot) override {
        dragFlagsAskedOn = QThread::currentThread();
        return {slot != 3, true};
    }
    void note() const { threads.push_back(QThread::currentThread()); }

    mutable std::vector<QThread*> threads;
    QThread* dragFlagsAskedOn = nullptr;
    mutable std::atomic<int> keyPolls = 0;
    std::atomic<bool> escHeld = false;
    bool drawAgainWhenAsked = false;
    bool paintWhenAsked = false;
    mutable bool nestedSawScript = false;
    mutable bool painted = false;
};

class PaintingThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlotLayer();
        SetEvalHost(&hosts);
        SetPlaneHost(&hosts);
        SetDocumentHooks(&hosts);
    }
    void TearDown() override { ResetPlotLayer(); }

    RecordingHosts hosts;
};

TEST_F(PaintingThreadTest, HostCallsRunOnTheCallingThreadWithTheirAnswersPassedBack) {
    bool onPool = false, dragging = false, keyA = false, draggable = true;
    TpointE mouse{};
    RunOnPaintingThread([&] {
        onPool = OnPoolThread();
        dragging = Host().dragging();
        mouse = Eval().host->mouseWorld();
        keyA = Eval().host->keyPressed('A');
        draggable = Hooks().pointDragFlags(3).position;
    });
    EXPECT_TRUE(onPool) << "the painter fills inline only on a thread of its pool";
    EXPECT_TRUE(dragging && keyA);
    EXPECT_FALSE(draggable);
    EXPECT_EQ(mouse.x, 1.5L);
    EXPECT_EQ(mouse.y, -2);
    ASSERT_FALSE(hosts.threads.empty());
    for (QThread* thread : hosts.threads) EXPECT_EQ(thread, QThread::currentThread());
    // The drag test only reads the document: it is answered where the drawing runs.
    EXPECT_NE(hosts.dragFlagsAskedOn, QThread::currentThread());
    EXPECT_EQ(&Host(), static_cast<PlaneHost*>(&hosts));
    EXPECT_EQ(Eval().host, static_cast<EvalHost*>(&hosts));
    EXPECT_EQ(&Hooks(), static_cast<DocumentHooks*>(&hosts));
}

TEST_F(PaintingThreadTest, EscIsAskedOnTheCallingThreadAtMostEveryTwentyMilliseconds) {
    // Held before the drawing: the first check sees it.
    hosts.escHeld = true;
    bool stopped = false;
    RunOnPaintingThread([&] { stopped = EscapeRequestedNow(); });
    EXPECT_TRUE(stopped);
    ClearEvaluationStop();
    // Pressed while the drawing runs, and seen by a drawing that only asks the escape check.
    hosts.escHeld = false;
    hosts.keyPolls = 0;
    std::thread keyboard([this] {
        while (hosts.keyPolls < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        hosts.escHeld = true;
    });
    bool seen = false;
    long checks = 0;
    const auto start = std::chrono::steady_clock::now();
    RunOnPaintingThread([&] {
        const auto deadline = start + std::chrono::seconds(10);
        for (; !seen && std::chrono::steady_clock::now() < deadline; ++checks) seen = EscapeRequestedNow();
    });
    const auto elapsed = std::chrono::steady_clock::now() - start;
    keyboard.join();
    EXPECT_TRUE(seen) << "the keyboard was asked while the drawing ran";
    EXPECT_LE(hosts.keyPolls, 2 + elapsed / std::chrono::milliseconds(20)) << checks << " checks";
    for (QThread* thread : hosts.threads) EXPECT_EQ(thread, QThread::currentThread());
}

TEST_F(PaintingThreadTest, AFailureReachesTheCaller) {
    EXPECT_THROW(RunOnPaintingThread([] { throw std::runtime_error("drawing failed"); }), std::runtime_error);
    EXPECT_EQ(&Host(), static_cast<PlaneHost*>(&hosts)) << "the hosts are put back after a failure";
}

// With one core the pool has a single thread, which the waiting drawing holds.
TEST_F(PaintingThreadTest, AHostCallThatDrawsAndPaintsEndsWhenThePoolHasOneThread) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    hosts.drawAgainWhenAsked = true;
    hosts.paintWhenAsked = true;
    bool dragging = false;
    RunOnPaintingThread([&] { dragging = Host().dragging(); });
    pool.setMaxThreadCount(threads);
    EXPECT_TRUE(dragging);
    EXPECT_TRUE(hosts.nestedSawScript);
    EXPECT_TRUE(hosts.painted);
}

} // namespace
} // namespace veltar::testing
