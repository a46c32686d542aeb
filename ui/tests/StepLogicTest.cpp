// The arithmetic of stepping parameters: widths, modes, multipliers, snapping,
// the timing of held buttons and the multiplier read from the cursor.
#include "ui/panel/StepLogic.h"
#include "ui/panel/HeldRepeat.h"

#include <gtest/gtest.h>

namespace veltar {
namespace {

// EXPECT_EQ rather than NEAR: the results must land exactly on 2 and -1, although 0.1 has no exact
// binary value, so the steps cannot drift away from the step grid.
TEST(StepLogic, TenStepsOfATenthFromOneReachExactlyTwo) {
    Extended value = 1;
    for (int i = 0; i < 10; ++i) value = SteppedValue(value, 0.1L, 0.1L, true, true);
    EXPECT_EQ(value, 2.0L);
    for (int i = 0; i < 30; ++i) value = SteppedValue(value, 0.1L, 0.1L, true, false);
    EXPECT_EQ(value, -1.0L);
}

TEST(StepLogic, MultiplicativeStepsMultiplyAndDivide) {
    // In multiplicative mode a step multiplies going up and divides going down: 3 × 2 = 6 and 3 /
    // 2 = 1.5.
    EXPECT_EQ(SteppedValue(3, 2, 2, false, true), 6);
    EXPECT_EQ(SteppedValue(3, 2, 2, false, false), 1.5L);
}

struct WidthRow {
    const char* name;
    Extended delta, up, down;
};

// The rows trace the width series: 0.3 lies between 0.2 and 0.5; 1 goes to 2 or 0.5; 1000 is the
// top and cannot go higher; 5000 is above the top, stays put going up and drops back to 1000;
// 0.0001 is the bottom and stays there going down.
TEST(StepLogic, WidthButtonsWalkTheSeries) {
    const WidthRow rows[] = {
        {"middle", 0.3L, 0.5L, 0.2L},        {"on the series", 1, 2, 0.5L},         {"top", 1000, 1000, 500},
        {"above the top", 5000, 5000, 1000}, {"bottom", 0.0001L, 0.0002L, 0.0001L},
    };
    for (const WidthRow& row : rows) {
        EXPECT_EQ(StepWidthUp(row.delta), row.up) << row.name;
        EXPECT_EQ(StepWidthDown(row.delta), row.down) << row.name;
    }
}

TEST(StepLogic, ModeSwitchTurnsStepsIntoMultipliersAndBack) {
    EXPECT_NEAR(double(ToggledStepWidth(true, 0.1L)), 1.1, 1e-15);  // "+" 0.1 -> "×" 1.1
    EXPECT_NEAR(double(ToggledStepWidth(false, 1.1L)), 0.1, 1e-15); // and back
    EXPECT_EQ(ToggledStepWidth(false, 3), 2);                       // "×" 3 -> "+" 2
    EXPECT_EQ(ToggledStepWidth(true, 5), 5);                        // a large step stays
}

struct KeyRow {
    const char* name;
    Extended delta;
    bool additive;
    Extended factor;
    StepKeys keys;
    Extended expected;
};

// For "+" steps Ctrl divides by 10 and Shift doubles, so both together give 0.1 / 10 × 2 = 0.02.
// For "×" steps Shift squares (2 → 4) and Ctrl takes the tenth root (1024 → 2). A factor other
// than 1 replaces the keys (0.1 × 10 = 1), and a non-positive multiplier is returned unchanged.
TEST(StepLogic, CtrlAndShiftChangeOnlyPlainSteps) {
    const KeyRow rows[] = {
        {"plain", 0.1L, true, 1, {}, 0.1L},
        {"ctrl +", 0.1L, true, 1, {true, false}, 0.01L},
        {"shift +", 0.1L, true, 1, {false, true}, 0.2L},
        {"both +", 0.1L, true, 1, {true, true}, 0.02L},
        {"shift ×", 2, false, 1, {false, true}, 4},
        {"ctrl ×", 1024, false, 1, {true, false}, 2},
        {"factor ignores keys", 0.1L, true, 10, {true, true}, 1},
        {"non-positive × stays", -2, false, 1, {true, true}, -2},
    };
    for (const KeyRow& row : rows)
        EXPECT_NEAR(double(EffectiveStep(row.delta, row.additive, row.factor, row.keys)),
                    double(row.expected), 1e-12)
            << row.name;
}

// A cursor position from -1 to 1 counts as over the buttons and gives no pause. Beyond that the
// delay is base / (|x| - 1)^2.5, and it becomes 0 when it would be under 10 ms.
TEST(StepLogic, RepeatDelayIsZeroOverTheButtonsAndLongJustBesideThem) {
    EXPECT_EQ(RepeatDelay(98, 0), 0);
    EXPECT_EQ(RepeatDelay(98, 1), 0);
    EXPECT_EQ(RepeatDelay(98, -1), 0);
    EXPECT_EQ(RepeatDelay(98, 2), 98);                  // q = 1
    EXPECT_EQ(RepeatDelay(98, 1.1L), 30990);            // just beside: 98 / 0.1^2.5
    EXPECT_EQ(RepeatDelay(98, 4), 0);                   // 98 / 3^2.5 = 6 < 10: no pause
    EXPECT_EQ(RepeatDelay(98, 3), RepeatDelay(98, -3)); // both sides alike
}

// The cursor's x against the panel's centre (20) decides the direction: x = 30 increases and x =
// 10 decreases. Its y beyond the panel sets the factor: above multiplies by up to 10, below
// divides, down to 0.1.
TEST(StepLogic, CursorFarAboveMultipliesFarBelowDivides) {
    const QSizeF panel(40, 20); // half height 10
    const struct {
        double y;
        bool increase;
        double x;
        Extended factor;
    } rows[] = {{10, true, 30, 1},  {10, false, 10, 1},   {-20, true, 30, 1},   {-30, true, 30, 2},
                {-40, true, 30, 5}, {-100, true, 30, 10}, {60, true, 30, 0.2L}, {200, false, 5, 0.1L}};
    for (const auto& row : rows) {
        const HeldStep step = StepFromCursor({row.x, row.y}, panel);
        EXPECT_EQ(step.increase, row.increase) << row.y;
        EXPECT_EQ(step.factor, row.factor) << row.y;
    }
}

// Pressed at 1000 ms, the first repeat is due 500 ms later. A cycle over the buttons (x = 30) is
// due again at once. At x = 60, two half-widths from the centre at 20, RepeatDelay gives 98 ms, so
// the next repeat is due at 1501 + 98 = 1599. After release, no repeat is ever due.
TEST(HeldRepeatTiming, FirstRepeatAfterHalfASecondThenAsTheCursorSays) {
    HeldRepeat repeat;
    const QSizeF panel(40, 20);
    repeat.press(1000);
    EXPECT_FALSE(repeat.due(1499));
    ASSERT_TRUE(repeat.due(1500));
    repeat.cycle(1500, {30, 10}, panel, 98); // over the buttons: no pause
    EXPECT_EQ(repeat.wait(), 0);
    EXPECT_TRUE(repeat.due(1500));
    repeat.cycle(1501, {60, 10}, panel, 98); // x = 2 half-widths: 98 ms
    EXPECT_FALSE(repeat.due(1598));
    EXPECT_TRUE(repeat.due(1599));
    repeat.release();
    EXPECT_FALSE(repeat.due(5000));
}

} // namespace
} // namespace veltar
