// The script runtime's control: runs, nesting, loops, waits and their
// timing, the stop keys, Pause, the caption and the triggers.

#include "engine/compiler/Tokens.h"
#include "script/tests/FakeScriptHost.h"
#include "script/tests/ScriptFixture.h"

namespace veltar::testing {
namespace {

// Owns a FakeScriptHost and a ScriptRuntime built on it. SetUp links the host back to the runtime
// so that host callbacks can start triggers.
class RuntimeTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        host.runtime = &runtime;
    }
    // Compiles the note and runs block `name` to its end on the virtual clock.
    void Run(const std::vector<const char*>& note, const char* name = "main") {
        // Run requires the note to compile and the named block to exist. finishWaits then drains
        // every wait on the virtual clock, so the run must have ended with no nesting left.
        ASSERT_TRUE(Compile(Note(note)).ok);
        auto index = Macro().BlockIndexOfName(Q(name));
        ASSERT_TRUE(index.has_value());
        runtime.RunScript(*index);
        host.finishWaits();
        EXPECT_FALSE(runtime.ScriptRunning());
        EXPECT_EQ(runtime.ScriptDepth(), 0);
    }
    static Extended Param(int slot) { return Doc().Prm(slot).Value; }
    QStringList MessageTexts() const {
        QStringList out;
        for (const auto& m : host.messages) out << m.text;
        return out;
    }

    // host is declared before runtime, so it is constructed first; runtime{host} relies on that
    // order.
    FakeScriptHost host;
    ScriptRuntime runtime{host};
};

// The parameter slots that the script names a, b and c read and write.
constexpr int kA = 1, kB = 2, kC = 3;

TEST_F(RuntimeTest, LoopsAndConditions) {
    struct Case {
        const char* name;
        std::vector<const char*> note;
        Extended a, b;
    };
    // A slot never assigned reads 1 after the reset, as the If rows show for b. With a Step of 0.3
    // the values 0, 0.3, 0.6 and 0.9 run, so a is 4 and b keeps 0.9. Push and Pop work last in,
    // first out, so a gets 9 and b gets 4.
    const std::vector<Case> cases = {
        {"For 1 to 0 runs no body", {"#// main", "#a := 5", "#For b := 1 to 0", "#a := 7", "#Next"}, 5, 1},
        {"For counts and keeps its last value",
         {"#// main", "#a := 0", "#For b := 1 to 3", "#a := a + b", "#Next"},
         6,
         3},
        {"For with Step",
         {"#// main", "#a := 0", "#For b := 0 to 1 Step 0.3", "#a := a + 1", "#Next"},
         4,
         0.9L},
        {"If 0 takes the Then branch", {"#// main", "#If 0 Then a := 2 Else a := 3"}, 2, 1},
        {"a false comparison takes Else", {"#// main", "#If 1 > 2 Then a := 2 Else a := 3"}, 3, 1},
        {"While stops when its comparison fails",
         {"#// main", "#a := 0", "#While a < 5", "#Inc(a)", "#Wend"},
         5,
         1},
        {"End ends the block", {"#// main", "#a := 2", "#End", "#a := 3"}, 2, 1},
        {"Push and Pop", {"#// main", "#Push(4)", "#Push(9)", "#Pop(a)", "#Pop(b)"}, 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slots between cases, since all of them share one runtime and one document.
        ResetDocumentSlots();
        Run(c.note);
        EXPECT_NEAR(double(Param(kA)), double(c.a), 1e-12);
        EXPECT_NEAR(double(Param(kB)), double(c.b), 1e-12);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(RuntimeTest, EndlessSelfCallStopsAtTheTwentySecondLevel) {
    // a starts at 1 and ends at 22, so 21 levels ran before the 22nd call was refused with a
    // warning and the run was aborted.
    Run({"#// main", "#Inc(a)", "#Call(main)"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, Q("スクリプトのネストが深すぎます"));
    EXPECT_EQ(host.messages[0].kind, ScriptMessageKind::Warning);
    EXPECT_EQ(Param(kA), 1 + 21) << "21 levels ran";
    EXPECT_TRUE(runtime.ScriptAbort());
}

TEST_F(RuntimeTest, CallArgumentsBecomeTheCalledBlocksLocals) {
    // Both call forms run the block move, and the second call's locals are what remain in the
    // slots.
    Run({"#// main", "#Call(move, (1, 2), 3)", "#_move(4, 5, (6, 7))", "---", "#// move", "#d := w",
         "#a := x", "#b := y", "#c := z"});
    // The second call: x 4, y 5, z 6 and w 7 from the pair.
    EXPECT_EQ(Param(kA), 4);
    EXPECT_EQ(Param(kB), 5);
    EXPECT_EQ(Param(kC), 6);
    EXPECT_EQ(Param(4), 7);
}

TEST_F(RuntimeTest, FirstCallShiftsAPairIntoXAndY) {
    // The leading pair fills x and y, and 3 goes to z. No fourth argument leaves w undefined.
    Run({"#// main", "#Call(move, (1, 2), 3)", "---", "#// move", "#a := x", "#b := y", "#c := z", "#d := 9",
         "#d := w"});
    EXPECT_EQ(Param(kA), 1);
    EXPECT_EQ(Param(kB), 2);
    EXPECT_EQ(Param(kC), 3);
    EXPECT_EQ(Param(4), 9) << "w is undefined: the assignment changes nothing";
}

TEST_F(RuntimeTest, LocalsAreTheBlocksOwn) {
    // Assignments to x and y inside other do not reach main's X, which still reads (1, 2).
    Run({"#// main", "#X := (1, 2)", "#Call(other)", "#a := x", "#b := y", "---", "#// other", "#x := 8",
         "#y := 9"});
    EXPECT_EQ(Param(kA), 1);
    EXPECT_EQ(Param(kB), 2);
}

TEST_F(RuntimeTest, WaitTakesOnlyLengthsFromOneToNineThousandNineHundredNinetyNine) {
    struct Case {
        const char* argument;
        std::int64_t waited;
    };
    // Lengths are rounded, so 2.5 waits 3 ms and 0.4 rounds to 0 and waits nothing. Out-of-range
    // values such as 10000, 0 and -5, and an undefined length, also wait nothing.
    for (const Case& c : {Case{"10000", 0}, Case{"0", 0}, Case{"-5", 0}, Case{"9999", 9999}, Case{"0.4", 0},
                          Case{"2.5", 3}, Case{"1/0", 0}}) {
        SCOPED_TRACE(c.argument);
        const std::int64_t start = host.clock;
        // line outlives the Run call, so its c_str stays valid while the note is compiled.
        const std::string line = std::string("#Wait(") + c.argument + ")";
        Run({"#// main", line.c_str()});
        EXPECT_EQ(host.clock - start, c.waited);
    }
}

TEST_F(RuntimeTest, WaitKeepsTheWindowResponsiveInShortTurns) {
    Run({"#// main", "#Wait(200)"});
    ASSERT_FALSE(host.waits.empty());
    // A long Wait is split into turns no longer than kStopKeyPollMs, so the stop key is polled
    // between them.
    for (int ms : host.waits) EXPECT_LE(ms, kStopKeyPollMs);
}

TEST_F(RuntimeTest, BareWaitWaitsForTheSetTimeMoment) {
    // The first frame takes 120 ms of drawing; the bare Wait makes up the rest of 500 ms.
    host.onDraw = [this] { host.clock += 120; };
    Run({"#// main", "#SetTime(500)", "#Draw", "#Wait", "#a := 1"});
    // The virtual clock starts at 100000. The Draw takes 120 ms, so the bare Wait adds the
    // remaining 380.
    EXPECT_EQ(host.clock, 100000 + 500);
    // A moment already past returns at once.
    const std::int64_t start = host.clock;
    host.onDraw = [this] { host.clock += 700; };
    Run({"#// main", "#SetTime(500)", "#Draw", "#Wait"});
    EXPECT_EQ(host.clock, start + 700);
}

TEST_F(RuntimeTest, SetTimeAndWaitGiveAnEvenFrameRate) {
    host.onDraw = [this] { host.clock += 7; };
    // Each Draw costs 7 ms, the Wait runs to the set moment, and SetTime(40) sets the next moment
    // from that point. The first interval comes before any SetTime, so only the intervals after it
    // are checked.
    Run({"#// main", "#For a := 1 to 4", "#Draw", "#Wait", "#SetTime(40)", "#Next"});
    ASSERT_EQ(host.drawTimes.size(), 4u);
    for (std::size_t i = 2; i < host.drawTimes.size(); ++i)
        EXPECT_EQ(host.drawTimes[i] - host.drawTimes[i - 1], 40);
}

TEST_F(RuntimeTest, EscDuringAWaitAsksAndCancelGoesOn) {
    // The stop key reads as pressed between 101000 and 101100 on the virtual clock. The queued
    // false answers the question with cancel.
    host.stopKey = [](std::int64_t now) { return now >= 101000 && now < 101100; };
    host.answers = {false};
    Run({"#// main", "#Wait(5000)", "#a := 3"});
    EXPECT_LT(host.clock, 100000 + 5000) << "the wait ended early";
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text, Q("実行を中断しますよ"));
    EXPECT_TRUE(host.messages[0].withCancel);
    EXPECT_EQ(Param(kA), 3);
}

TEST_F(RuntimeTest, EscAnsweredWithOkAbandonsTheRunAfterADrawing) {
    // The key reads as pressed once a is 2, so a := 3 never runs. The run ends with one drawing
    // and is marked aborted.
    host.stopKey = [](std::int64_t) { return Doc().Prm(kA).Value == 2; };
    Run({"#// main", "#a := 2", "#a := 3"});
    EXPECT_EQ(Param(kA), 2);
    EXPECT_EQ(host.draws, 1);
    EXPECT_TRUE(runtime.ScriptAbort());
}

TEST_F(RuntimeTest, PauseCancelInACalledBlockEndsTheCallerWithoutMessage) {
    // Cancel on the Pause ends both the called block and its caller. Neither b := 5 nor a := 5
    // runs, and no message follows the Pause notice.
    host.answers = {false};
    Run({"#// main", "#Call(ask)", "#a := 5", "---", "#// ask", "#Pause(halt)", "#b := 5"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, ScriptMessageKind::Notice);
    EXPECT_TRUE(host.messages[0].text.startsWith(Q("halt")));
    EXPECT_EQ(Param(kA), 1);
    EXPECT_EQ(Param(kB), 1);
}

TEST_F(RuntimeTest, CaptionDuringTheRunIsRestoredAfterwardsAlsoWhenAbandoned) {
    // The caption is checked after a normal end and after a run abandoned by an invalid SetArea.
    // In both cases it is set once for the run and then restored.
    for (const char* line : {"#a := 1", "#SetArea(1, 2, 1, 5)"}) {
        host.captions.clear();
        Run({"#// main", line});
        ASSERT_EQ(host.captions.size(), 2u);
        EXPECT_EQ(host.captions[0], Q("main : ESCキーで中断"));
        EXPECT_EQ(host.captions[1], Q("veltar"));
    }
}

TEST_F(RuntimeTest, ASecondStartWhileRunningIsIgnored) {
    ASSERT_TRUE(Compile(Note({"#// main", "#Wait(100)", "#Inc(a)"})).ok);
    // The run stops in its 100 ms wait; the second RunScript is ignored, so Inc(a) runs once and a
    // goes from 1 to 2.
    runtime.RunScript(0);
    EXPECT_TRUE(runtime.waiting());
    runtime.RunScript(0);
    host.finishWaits();
    EXPECT_EQ(Param(kA), 2);
}

TEST_F(RuntimeTest, ABlockThatDidNotCompileRefusesToRun) {
    // The invalid line leaves block 0 uncompiled. RunScript shows one message and runs nothing, so
    // a keeps 1.
    Compile(Note({"#// main", "#a := 5", "#Bogus line"}));
    runtime.RunScript(0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, Q("無効なスクリプト"));
    EXPECT_EQ(Param(kA), 1);
    EXPECT_FALSE(runtime.ScriptRunning());
}

TEST_F(RuntimeTest, OnChangeBlockIsNotTriggeredByItsOwnRedraws) {
    ASSERT_TRUE(Compile(Note({"#// follow", "#On a Change", "#Inc(b)", "#Inc(a)", "#Draw", "---", "#// other",
                              "#On c Change", "#Inc(d)"}))
                    .ok);
    int triggers = 0;
    // Each drawing runs the triggers with a changed, as the pipeline does.
    host.onDraw = [&] {
        ++triggers;
        // The predicate reports which token codes changed; here only a's slot token.
        runtime.RunChangeScripts([](int code) { return code == TokenOfParamSlot(kA); });
    };
    runtime.RunChangeScripts([](int code) { return code == TokenOfParamSlot(kA); });
    host.finishWaits();
    EXPECT_EQ(Param(kB), 2) << "ran once";
    EXPECT_EQ(Param(4), 1) << "the block of c did not run";
    EXPECT_EQ(triggers, 1);
}

TEST_F(RuntimeTest, MouseUpBlocksRunInOrder) {
    // The OnMouseup blocks run in note order, taking a from 0 to 1 and then 12. Block three has no
    // OnMouseup, so 99 is never written.
    ASSERT_TRUE(Compile(Note({"#// one", "#OnMouseup", "#a := a * 10 + 1", "---", "#// two", "#OnMouseup",
                              "#a := a * 10 + 2", "---", "#// three", "#a := 99"}))
                    .ok);
    Doc().Prm(kA).Value = 0;
    runtime.RunMouseUpScripts();
    EXPECT_EQ(Param(kA), 12);
}

TEST_F(RuntimeTest, WaitingTriggeredBlocksRunOneAfterTheOther) {
    // Block two starts only after block one has finished its wait, still giving 12 and counting
    // two finished runs.
    ASSERT_TRUE(Compile(Note({"#// one", "#OnMouseup", "#Wait(100)", "#a := a * 10 + 1", "---", "#// two",
                              "#OnMouseup", "#a := a * 10 + 2"}))
                    .ok);
    Doc().Prm(kA).Value = 0;
    runtime.RunMouseUpScripts();
    host.finishWaits();
    EXPECT_EQ(Param(kA), 12);
    EXPECT_EQ(host.finishedRuns, 2);
}

} // namespace
} // namespace veltar::testing
