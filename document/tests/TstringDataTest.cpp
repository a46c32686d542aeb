// The line store: writing, token reading, section search and the number
// format conversion.

#include "document/TstringData.h"
#include "document/tests/DocumentFixture.h"

#include <chrono>

namespace veltar {
namespace {

using testing::U16;
using testing::U8;

// Each line is added before open() is called, so every test here starts reading from the first
// line.
TstringData StoreOf(std::initializer_list<const char*> lines) {
    TstringData s;
    for (const char* line : lines) s.Add(U16(line));
    s.open();
    return s;
}

// Bools are written as 1 and 0. A bare writeln() still closes a line, which gives the empty third
// line.
TEST(TstringWrite, ValuesAreJoinedByOneBlankAndLinesClosedByWriteln) {
    TstringData s;
    s.write(u"a");
    s.write(5);
    s.writeln(true);
    s.write(-12);
    s.write(false);
    s.writeln(Extended(0.1L));
    s.writeln();
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Get(0), u"a 5 1");
    EXPECT_EQ(s.Get(1), u"-12 0 0.1");
    EXPECT_EQ(s.Get(2), u"");
}

// WriteTab joins with a tab, not a blank. The first value of an empty line gets no separator, so
// write(u"") leaves the line empty and "x" follows with no blank.
TEST(TstringWrite, NoLeadingSeparatorOnAnEmptyLine) {
    TstringData s;
    s.WriteTab(u"data");
    s.WriteTab(u"1");
    s.writeln();
    s.write(u"");
    s.write(u"x");
    s.writeln();
    s.write(0);
    s.write(u"");
    s.writeln();
    EXPECT_EQ(s.Get(0), u"data\t1");
    EXPECT_EQ(s.Get(1), u"x");
    // An empty string still takes its separator when the line is not empty.
    EXPECT_EQ(s.Get(2), u"0 ");
}

// Small and large magnitudes take exponent form with a capital E and no plus sign or padding. Zero
// is written as "0".
TEST(TstringWrite, NumbersInTheNumberFormat) {
    TstringData s;
    for (Extended x :
         {Extended(0.1L), Extended(3.14L), Extended(1e-5L), Extended(1e20L), Extended(0), Extended(-2.5L)})
        s.write(x);
    s.writeln();
    EXPECT_EQ(s.Get(0), u"0.1 3.14 1E-5 1E20 0 -2.5");
}

// Writing an expression stores it in file form: '·' becomes '*', '×' becomes '&' and '°' becomes
// "degree".
TEST(TstringWrite, ExpressionsInFileForm) {
    TVeltarfunction f;
    f.TextType = U16("2·x×3°+sin(x°)·2");
    TstringData s;
    s.writeln(f);
    EXPECT_EQ(U8(s.Get(0)), "2*x&3degree+sin(xdegree)*2");
}

// The integer read skips the leading blanks and stops after "12". The string read then takes the
// rest, "abc", and after that wstr() shows an empty remainder of the line.
TEST(TstringRead, IntegerTokenLeavesTheRestOfTheLine) {
    TstringData s = StoreOf({"  12  abc"});
    EXPECT_EQ(s.readdata(std::int32_t(7)), 12);
    EXPECT_EQ(s.readdata(u""), u"abc");
    EXPECT_EQ(s.wstr(), u"");
}

// The bad token "x1" gives the default 7 and is still consumed, so the next read finds 2. The
// third read finds nothing and gives 7 again.
TEST(TstringRead, MalformedTokenGivesTheDefaultAndIsConsumed) {
    TstringData s = StoreOf({"x1 2"});
    EXPECT_EQ(s.readdata(std::int32_t(7)), 7);
    EXPECT_EQ(s.readdata(std::int32_t(7)), 2);
    EXPECT_EQ(s.readdata(std::int32_t(7)), 7);
}

struct IntegerRow {
    const char* name;
    const char* token;
    std::int32_t expected;
};

class TstringIntegers : public ::testing::TestWithParam<IntegerRow> {};

// Each row's token is the whole line, and -7 marks that the default came back. Values past the
// int32 range, decimals, hex, a lone sign, trailing text, an inner tab, an empty line and
// non-ASCII digits are all rejected.
TEST_P(TstringIntegers, StrictDecimalConversion) {
    TstringData s = StoreOf({GetParam().token});
    EXPECT_EQ(s.readdata(std::int32_t(-7)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tokens, TstringIntegers,
                         ::testing::Values(IntegerRow{"Plain", "42", 42}, IntegerRow{"Signed", "-15", -15},
                                           IntegerRow{"Plus", "+3", 3},
                                           IntegerRow{"Largest", "2147483647", 2147483647},
                                           IntegerRow{"Smallest", "-2147483648", -2147483647 - 1},
                                           IntegerRow{"Overflow", "2147483648", -7},
                                           IntegerRow{"HugeOverflow", "99999999999999999999999", -7},
                                           IntegerRow{"Decimal", "1.0", -7}, IntegerRow{"Hex", "0x10", -7},
                                           IntegerRow{"SignOnly", "-", -7},
                                           IntegerRow{"TrailingText", "12a", -7},
                                           IntegerRow{"TabInside", "1\t2", -7}, IntegerRow{"Empty", "", -7},
                                           IntegerRow{"FullWidthDigit", "１", -7}),
                         [](const auto& info) { return std::string(info.param.name); });

// "1,5" and "inf" are rejected and give the default 9. "1e400" is accepted within Extended range,
// and ".5" is accepted without a leading digit. The last read finds no token and returns its
// default 1.5.
TEST(TstringRead, NumbersUseTheStrictNumberFormat) {
    TstringData s = StoreOf({"2.5 -1E-3 1,5 inf 1e400 .5"});
    EXPECT_EQ(s.readdata(Extended(9)), Extended(2.5L));
    EXPECT_EQ(s.readdata(Extended(9)), Extended(-1e-3L));
    EXPECT_EQ(s.readdata(Extended(9)), Extended(9));
    EXPECT_EQ(s.readdata(Extended(9)), Extended(9));
    EXPECT_EQ(s.readdata(Extended(9)), Extended(1e400L));
    EXPECT_EQ(s.readdata(Extended(9)), Extended(0.5L));
    EXPECT_EQ(s.readdata(Extended(1.5L)), Extended(1.5L));
}

// Any non-zero integer reads as true, so 5 and -3 are true. "yes" is malformed and gives the
// default true, and the exhausted line gives the default false.
TEST(TstringRead, BooleansAreNonZeroIntegers) {
    TstringData s = StoreOf({"1 0 5 -3 yes"});
    EXPECT_TRUE(s.readdata(false));
    EXPECT_FALSE(s.readdata(true));
    EXPECT_TRUE(s.readdata(false));
    EXPECT_TRUE(s.readdata(false));
    EXPECT_TRUE(s.readdata(true));
    EXPECT_FALSE(s.readdata(false));
}

// A string read ignores its default while text remains, so "ignored" is never returned. At the end
// of a line it returns "" rather than "default".
TEST(TstringRead, StringsRunToTheNextTabAndAreTrimmed) {
    TstringData s = StoreOf({"  two words \tnext", "abc"});
    EXPECT_EQ(U8(s.readdata(u"ignored")), "two words");
    EXPECT_EQ(s.wstr(), u"next");
    s.readln();
    EXPECT_EQ(s.readdata(u""), u"abc");
    EXPECT_EQ(s.wstr(), u"");
    EXPECT_EQ(s.readdata(u"default"), u"");
}

// A character read takes one code unit, leading blank included. It gives the default once the line
// is used up.
TEST(TstringRead, CharactersAreTakenUntrimmed) {
    TstringData s = StoreOf({" t"});
    EXPECT_EQ(s.readdata(u'x'), u' ');
    EXPECT_EQ(s.readdata(u'x'), u't');
    EXPECT_EQ(s.readdata(u'x'), u'x');
}

// Reading 260 into a byte keeps 260 mod 256 = 4. readln(integer) on "oops" keeps 11 and still
// moves to the next line. Once the lines run out, the variable keeps 7.
TEST(TstringRead, VariablesKeepTheirValueAsDefaultAndBytesKeepTheLowBits) {
    TstringData s = StoreOf({"260 oops", "7"});
    std::uint8_t byte = 3;
    std::int32_t integer = 11;
    s.read(byte);
    s.readln(integer);
    EXPECT_EQ(byte, 4);
    EXPECT_EQ(integer, 11);
    s.readln(integer);
    EXPECT_EQ(integer, 7);
    s.readln(integer);
    EXPECT_EQ(integer, 7);
}

// empty() turns true once fewer than two unread lines remain: after two readln calls only "c" is
// left. Further readln calls past the end are harmless, and Count() drops to 0.
TEST(TstringRead, EmptyHoldsBelowTwoLines) {
    TstringData s = StoreOf({"a", "b", "c"});
    EXPECT_FALSE(s.empty());
    s.readln();
    EXPECT_FALSE(s.empty());
    s.readln();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Get(0), u"c");
    s.readln();
    s.readln();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.wstr(), u"");
}

// Indices count from the read position, so after one readln the list is {b, c}. Insert, Delete,
// Put and Add make it {new, C, d}. wstr() still holds "b", taken when the line became current. The
// next readln steps from index 0 to index 1, "C".
TEST(TstringRead, ListOperationsSeeOnlyTheLinesNotYetConsumed) {
    TstringData s = StoreOf({"a", "b", "c"});
    s.readln();
    s.Insert(1, u"new");
    s.Delete(0);
    s.Put(1, u"C");
    s.Add(u"d");
    EXPECT_EQ(s.Lines(), (TextLines{u"new", u"C", u"d"}));
    EXPECT_EQ(s.wstr(), u"b");
    s.readln();
    EXPECT_EQ(s.wstr(), u"C");
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.wstr(), u"");
}

// The reader starts from the store's current line "1 2" and reads a copy of the lines. The store's
// list and position stay as they were.
TEST(TstringRead, AReaderReadsTheStoreFromItsPositionAndLeavesItAsItIs) {
    TstringData store = StoreOf({"title", "1 2", "x"});
    store.readln();
    TstringData reader = TstringData::ReaderOf(store);
    reader.open();
    EXPECT_EQ(reader.readdata(std::int32_t(0)), 1);
    reader.readln();
    EXPECT_EQ(reader.wstr(), u"x");
    EXPECT_EQ(reader.Count(), 1);
    EXPECT_EQ(store.Lines(), (TextLines{u"1 2", u"x"}));
    EXPECT_EQ(store.wstr(), u"1 2");

    // A change to the reader's list changes its own copy only.
    reader.Put(0, u"y");
    // After Put and Add the reader's list is {y, z}, so its next readln lands on "z".
    reader.Add(u"z");
    reader.readln();
    EXPECT_EQ(reader.wstr(), u"z");
    EXPECT_EQ(store.Lines(), (TextLines{u"1 2", u"x"}));
}

// The match ignores the leading blanks of "  ----------". When no later line matches, reading
// stops on the last line, "y", with one line left.
TEST(TstringRead, ReadUntilConsumesThroughTheFirstLineBeginningWithTheText) {
    TstringData s = StoreOf({"title", "1 2", "  ----------", "next", "x", "y"});
    s.readUntil(u"--------");
    EXPECT_EQ(s.wstr(), u"next");
    s.readUntil(u"--------");
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.wstr(), u"y");
}

// A section is a separator line, a name line, then a values line, and searchindex returns the
// index of the values line. The name matches although the name line is padded, differs in case and
// holds a second word. "Empty" gives -1 because a separator follows it instead of values.
TEST(TstringSearch, FindsTheValuesLineOfANamedSection) {
    const TstringData s = StoreOf({"Veltar/win 2.9", "----------", "  bgstretchon BGfile ", "0 pic.png",
                                   "----------", "Empty", "----------"});
    EXPECT_EQ(s.searchindex(u"BGstretchOn"), 3);
    EXPECT_EQ(s.searchindex(u"Empty"), -1);
    EXPECT_EQ(s.searchindex(u"Missing"), -1);
}

// A separator on the last line has no name after it. A name on the last line has no values line
// after it. Both give -1.
TEST(TstringSearch, SeparatorOnTheLastLineFindsNothing) {
    EXPECT_EQ(StoreOf({"a", "b", "----------"}).searchindex(u"b"), -1);
    EXPECT_EQ(StoreOf({"----------", "Name"}).searchindex(u"Name"), -1);
}

// The returned 2 counts from the read position, since the readln removed "first" from the visible
// lines.
TEST(TstringSearch, SearchDoesNotMoveTheReadPosition) {
    TstringData s = StoreOf({"first", "----------", "Name", "values"});
    s.readln();
    EXPECT_EQ(s.searchindex(u"Name"), 2);
    EXPECT_EQ(s.wstr(), u"----------");
}

// Called with no arguments, both conversions leave every line as it is.
TEST(TstringPeriod, NothingChangesWithThePointAsDecimalCharacter) {
    TstringData s = StoreOf({"h", "[Don't Edit] 3.14", "-", "-", "1.5,2"});
    s.changeperiodto();
    s.changeperiodfrom();
    EXPECT_EQ(s.Get(4), u"1.5,2");
}

TEST(TstringPeriod, ConversionForACommaDecimalCharacter) {
    TstringData loaded = StoreOf({"h", "[Don't Edit] 3.14", "-", "-", "(1.5,2.5) a.b 0.05,", "x.1"});
    loaded.changeperiodto(u',', u';');
    EXPECT_EQ(loaded.Get(4), u"(1,5;2,5) a.b 0.05,");
    EXPECT_EQ(loaded.Get(5), u"x,1");
    EXPECT_EQ(loaded.wstr(), u"");

    TstringData writtenWithComma = StoreOf({"h", "[Don't Edit] 3,14", "-", "-", "1.5"});
    writtenWithComma.changeperiodto(u',', u';');
    EXPECT_EQ(writtenWithComma.Get(4), u"1.5");

    // Saving turns the marker line and the data back to point and comma: "3,14" becomes "3.14" and
    // "(1,5;2);" becomes "(1.5,2);".
    TstringData saving = StoreOf({"h", "[Don't Edit] 3,14", "(1,5;2);"});
    saving.changeperiodfrom(u',', u';');
    EXPECT_EQ(saving.Get(1), u"[Don't Edit] 3.14");
    EXPECT_EQ(saving.Get(2), u"(1.5,2);");
}

// Every line starts with the token 1, so the sum equals the line count. The time limit requires
// readln to move a position instead of removing the first line.
TEST(TstringPerformance, ReadingIsLinearInTheNumberOfLines) {
    constexpr int kLines = 300000;
    TstringData s;
    for (int i = 0; i < kLines; ++i) s.Add(u"1 2 3");
    const auto start = std::chrono::steady_clock::now();
    s.open();
    long long sum = 0;
    while (s.Count() > 0) {
        sum += s.readdata(std::int32_t(0));
        s.readln();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(sum, kLines);
    // Shifting the list on every readln would take minutes here.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

} // namespace
} // namespace veltar
