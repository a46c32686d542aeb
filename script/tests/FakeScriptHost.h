#pragma once
// A script host for runtime tests: a virtual clock that the waits advance,
// the document edited in place, the drawing area as four numbers, every
// message and drawing recorded, and scripted answers and stop keys.

#include "engine/evaluation/DocumentSlots.h"
#include "script/runtime/ScriptHost.h"
#include "script/runtime/ScriptRuntime.h"
#include "script/tests/ScriptFixture.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>

namespace veltar::testing {

class FakeScriptHost final : public ScriptHost {
public:
    struct Message {
        QString text;
        ScriptMessageKind kind;
        bool withCancel;
    };

    // --- what the tests set ---
    std::int64_t clock = 100000;
    std::deque<bool> answers;                      // OK (true) or Cancel; OK when none is left
    std::function<bool(std::int64_t now)> stopKey; // Esc or F1 held at this moment
    WorldArea currentArea{-5, -5, 5, 5};
    ScriptSound* soundCommands = nullptr; // the sound commands' target; none ignores them
    QString windowCaption = QStringLiteral("veltar");

    // --- what the tests read ---
    std::vector<Message> messages;
    std::vector<QString> captions; // every caption set, in order
    int draws = 0;
    int computes = 0;
    int areaSets = 0;
    std::pair<int, int> areaSize{0, 0};
    std::vector<int> waits;       // the length of every suspension, in order
    std::map<int, int> axesShown; // unused keys mean untouched
    int finishedRuns = 0;
    std::vector<std::int64_t> drawTimes;
    std::function<void()> onDraw; // what a drawing does besides counting (triggers)

    ScriptRuntime* runtime = nullptr;

    // Runs the waiting run to its end, advancing the virtual clock.
    void finishWaits() {
        while (runtime && runtime->waiting()) {
            clock += pending_;
            runtime->resume();
        }
    }

    void setParameterValue(int slot, Extended value) override { Doc().Prm(slot).Value = value; }
    void setParameterStep(int slot, Extended step) override { Doc().Prm(slot).Delta = step; }
    void editDocument(const ScriptMarks& marks, const std::function<void()>& edit) override {
        edit();
        lastMarks = marks;
    }
    ScriptMarks lastMarks;

    void showParameters(const std::vector<int>& points) override {
        editedPoints.insert(editedPoints.end(), points.begin(), points.end());
    }
    std::vector<int> editedPoints; // every point row refreshed, in order
    void draw(bool pointsOnly) override {
        ++draws;
        lastDrawPointsOnly = pointsOnly;
        drawTimes.push_back(clock);
        if (onDraw) onDraw();
    }
    bool lastDrawPointsOnly = false;
    void compute(bool, bool) override { ++computes; }
    void refresh() override {}
    void refreshStickers() override {}

    WorldArea area() const override { return currentArea; }
    void setArea(const WorldArea& a) override {
        currentArea = a;
        ++areaSets;
    }
    void setAreaSize(int w, int h) override { areaSize = {w, h}; }

    bool objectVisible(const ScriptObject& o) const override { return visibleFlag(o); }
    void toggleObjects(const std::vector<ScriptObject>& objects) override {
        for (const ScriptObject& o : objects) visibleFlag(o) = !visibleFlag(o);
        ++draws;
    }
    void setObjectColor(const ScriptObject& o, std::int32_t colour, int kind) override {
        colours.push_back({o, colour, kind});
    }
    struct Colour {
        ScriptObject object;
        std::int32_t colour;
        int kind;
    };
    std::vector<Colour> colours;
    void setAxesVisible(int mode) override { axesShown[0] = mode; }
    void setMeshVisible(int mode) override { axesShown[1] = mode; }

    void clearAfterimages(bool) override {}
    void clearAfterimagesOf(const std::vector<ScriptObject>&, bool) override {}
    void freezeAfterimages() override {}
    void setAfterimagesOn(bool) override {}

    bool showMessage(const QString& text, ScriptMessageKind kind, bool withCancel) override {
        messages.push_back({text, kind, withCancel});
        if (!withCancel || answers.empty()) return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
    QString caption() const override { return windowCaption; }
    void setCaption(const QString& c) override {
        windowCaption = c;
        captions.push_back(c);
    }
    bool stopKeyHeld() const override { return stopKey && stopKey(clock); }
    std::int64_t now() const override { return clock; }
    void resumeAfter(int ms) override {
        pending_ = ms;
        waits.push_back(ms);
    }
    void runFinished() override { ++finishedRuns; }
    ScriptSound* sound() override { return soundCommands; }

    // Visibility flags of the objects the tests name (points and graphs).
    mutable std::map<std::pair<int, int>, bool> visibility;

private:
    bool& visibleFlag(const ScriptObject& o) const {
        auto [it, added] = visibility.try_emplace({int(o.kind), o.number}, true);
        return it->second;
    }
    int pending_ = 0;
};

// A script test with a fake window host and its runtime; Run executes
// lines as the note's one block.
class HostedScriptTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        host.runtime = &runtime;
    }
    void Run(const std::vector<const char*>& lines) {
        std::vector<const char*> note = {"#// main"};
        note.insert(note.end(), lines.begin(), lines.end());
        ASSERT_TRUE(Compile(Note(note)).ok);
        runtime.RunScript(0);
        host.finishWaits();
    }

    FakeScriptHost host;
    ScriptRuntime runtime{host};
};

} // namespace veltar::testing
