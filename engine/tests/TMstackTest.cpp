/*
 * Tests a value stack of fixed capacity. Spt reports the index of the top, and -1 means the stack
 * is empty. Popping or peeking an empty stack gives an undefined number and leaves the stack
 * empty. One push past capacity leaves Spt one past the last slot. From then on, pop and Peep give
 * undefined numbers and leave Spt where it is until clear resets it to -1.
 */
#include "engine/values/TMstack.h"

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Undefined results still carry the number dimension, not the dimension of what was pushed.
void ExpectUndefinedNumber(const Tvalue& v) {
    EXPECT_FALSE(v.effective);
    EXPECT_EQ(v.dimension, kNumber);
}

TEST(TMstack, PushPopIsLastInFirstOut) {
    TMstack stack;
    stack.push(MakeReal(1));
    stack.push(MakePair(2, 3));
    EXPECT_EQ(stack.Spt(), 1);
    const Tvalue top = stack.pop();
    EXPECT_EQ(top.dimension, kPair);
    EXPECT_EQ(top.Ivalue, 3);
    EXPECT_EQ(stack.pop().Value, 1);
    EXPECT_EQ(stack.Spt(), -1);
}

TEST(TMstack, EmptyStackAnswersUndefinedAndStaysEmpty) {
    TMstack stack;
    ExpectUndefinedNumber(stack.pop());
    ExpectUndefinedNumber(stack.Peep());
    // change on an empty stack neither pushes nor alters Spt.
    stack.change(MakeReal(5));
    EXPECT_EQ(stack.Spt(), -1);
    stack.push(MakeReal(9));
    EXPECT_EQ(stack.pop().Value, 9);
}

TEST(TMstack, PeepAndChangeWorkOnTheTop) {
    TMstack stack;
    stack.push(MakeReal(1));
    stack.push(MakeReal(2));
    stack.change(MakeReal(20));
    EXPECT_EQ(stack.Peep().Value, 20);
    EXPECT_EQ(stack.Spt(), 1);
    EXPECT_EQ(stack.pop().Value, 20);
    EXPECT_EQ(stack.pop().Value, 1);
}

TEST(TMstack, FullStackStillPops) {
    TMstack stack;
    for (int i = 0; i < TMstack::kCapacity; ++i) stack.push(MakeReal(i));
    // kCapacity pushes leave Spt at 1000, so the capacity is 1001 slots and the stack is full but
    // not overflowed.
    EXPECT_EQ(stack.Spt(), 1000);
    EXPECT_EQ(stack.pop().Value, 1000);
}

TEST(TMstack, OverflowAnswersUndefinedUntilClear) {
    TMstack stack;
    for (int i = 0; i < 1002; ++i) stack.push(MakeReal(i));
    EXPECT_EQ(stack.Spt(), 1001);
    // Popping does not lower Spt once the stack has overflowed, so every pop stays undefined.
    for (int i = 0; i < 3; ++i) ExpectUndefinedNumber(stack.pop());
    ExpectUndefinedNumber(stack.Peep());
    EXPECT_EQ(stack.Spt(), 1001);

    stack.clear();
    EXPECT_EQ(stack.Spt(), -1);
    stack.push(MakeReal(4));
    EXPECT_EQ(stack.pop().Value, 4);
}

} // namespace
} // namespace veltar
