/*
 * Checks the text form of Extended numbers in both directions: FormatNumber against a table of
 * expected strings, ParseNumber against accepted and refused inputs, a round trip through both,
 * and independence from the C locale's decimal point. The format tables pin the rule. At most
 * fifteen significant digits are written. Magnitudes from 1e-4 up to below 1e15 are written in
 * fixed notation. Everything else is written in scientific notation with "E", no plus sign and no
 * exponent padding.
 */
#include "engine/values/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <string>

namespace veltar {
namespace {

// Name is streamed with each failure so the failing row can be told apart in the loop.
struct FormatCase {
    const char* name;
    Extended x;
    const char* text;
};

TEST(FormatNumber, Table) {
    // Notation is chosen after rounding to fifteen digits. For example, 999999999999999.5 has
    // sixteen digits, rounds to 1000000000000000 and so prints as 1E15. Likewise
    // 0.00009999999999999999 rounds to 0.0001 and lands in fixed notation.
    const FormatCase cases[] = {
        {"one tenth", 0.1L, "0.1"},
        {"pi to two places", 3.14L, "3.14"},
        {"ten to the -5 is scientific", 1e-5L, "1E-5"},
        {"ten to the -4 is fixed", 1e-4L, "0.0001"},
        {"rounds up into fixed range", 0.00009999999999999999L, "0.0001"},
        {"small with fraction digits", 1.5e-7L, "1.5E-7"},
        {"ten to the 20", 1e20L, "1E20"},
        {"fifteen integer digits", 123456789012345.0L, "123456789012345"},
        {"ten to the 14", 1e14L, "100000000000000"},
        {"ten to the 15 is scientific", 1e15L, "1E15"},
        {"sixteen digits round to fifteen", 1234567890123456.0L, "1.23456789012346E15"},
        {"rounds up into scientific", 999999999999999.5L, "1E15"},
        {"zero", 0, "0"},
        {"negative zero", -0.0L, "0"},
        {"negative", -2.5L, "-2.5"},
        {"integer", 100, "100"},
        {"two thirds", 2.0L / 3, "0.666666666666667"},
        {"noise beyond 15 digits is dropped", 0.1L + 0.2L, "0.3"},
        {"mixed", 12345.678L, "12345.678"},
        {"negative large", -1.25e300L, "-1.25E300"},
        {"beyond double range", 1e4000L, "1E4000"},
        {"tiny", 2.5e-3000L, "2.5E-3000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << c.name;
}

struct ParseCase {
    const char* text;
    Extended value;
};

// Sign, a missing digit on either side of the point and a signed exponent are all allowed.
// 2.5E-3000 lies outside the double range and must still parse to the Extended literal exactly.
TEST(ParseNumber, AcceptsDecimalForms) {
    const ParseCase cases[] = {
        {"1E20", 1e20L}, {"1e-5", 1e-5L}, {"-3.25", -3.25L}, {".5", 0.5L}, {"5.", 5},
        {"+2", 2},       {"1e+3", 1000},  {"-.5", -0.5L},    {"0", 0},     {"2.5E-3000", 2.5e-3000L},
    };
    for (const auto& c : cases) {
        const std::optional<Extended> value = ParseNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

// The whole string must be a decimal number: surrounding spaces, nan, inf, hex, comma and partial
// exponents are refused. 1e5000 is refused while 1E4000 formats and reads back, so an exponent
// between them is past the accepted range.
TEST(ParseNumber, RefusesAnythingButAWholeNumber) {
    const char* const cases[] = {"",  "1x",    "x1", "nan", "inf", "-inf", "0x10", "1e",    ".",
                                 "-", "1.2.3", " 1", "1 ",  "1,5", "e5",   "+-1",  "1e2.5", "1e5000"};
    for (const char* text : cases) EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
}

TEST(NumberText, WrittenTextReadsBackToFifteenDigits) {
    for (Extended x : {0.1L, -2.0L / 3, 1e-300L, 6.02214076e23L, 123456.789012345L, 1e4000L}) {
        // Fifteen digits cannot carry every bit of an Extended, so the ratio to the original is
        // checked within 1e-14. The ratio is near 1, so it fits in double even where x itself
        // (1e4000) does not.
        const std::optional<Extended> back = ParseNumber(FormatNumber(x));
        ASSERT_TRUE(back.has_value()) << FormatNumber(x);
        EXPECT_NEAR(static_cast<double>(*back / x), 1.0, 1e-14) << FormatNumber(x);
    }
}

// The program may run under a locale whose decimal point is ",": the number text must not follow it.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name queries the current setting without changing it. The returned string is
        // copied, because later setlocale calls may overwrite it.
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            // Setting a locale can succeed without giving a comma, so the decimal point is checked
            // as well.
            if (std::setlocale(LC_NUMERIC, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
                return;
        }
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Restores the saved locale so later tests in the process see the original decimal point.
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(CommaLocaleTest, UsesThePointRegardless) {
    EXPECT_EQ(FormatNumber(2.5L), "2.5");
    EXPECT_EQ(FormatNumber(1.5e-7L), "1.5E-7");
    EXPECT_EQ(ParseNumber("2.5"), 2.5L);
    // A comma is refused even while the locale uses it, so the parser does not take the locale's
    // point.
    EXPECT_FALSE(ParseNumber("2,5").has_value());
}

} // namespace
} // namespace veltar
