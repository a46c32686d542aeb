// A rich project with one numeric field at a time set to an extreme value:
// it is read and drawn as the export draws it, without a crash and quickly.
// The ticks of an absurd density, an axis whose view range starts far from
// pixel 0, huge counts and widths must all be bounded before they drive a loop
// or an allocation.  Also the axes of hostile areas and densities directly.

#include "PlotFixture.h"
#include "document/DocumentReset.h"

#include "document/ProjectFile.h"
#include "document/TextCodec.h"
#include "plot/axes/TickSpan.h"

#include <QFile>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace veltar::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeBound = std::chrono::seconds(2);

TextLines FixtureText() {
    QFile file(QStringLiteral(VELTAR_DOCUMENT_TEST_DATA "/full-2.9-utf16.vlt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return DecodeLines(bytes, DetectEncoding(bytes).value_or(TextEncoding::Utf16LE));
}

std::vector<std::u16string> Split(const std::u16string& line) {
    std::vector<std::u16string> values;
    std::size_t from = 0;
    for (std::size_t blank; (blank = line.find(u' ', from)) != std::u16string::npos; from = blank + 1)
        values.push_back(line.substr(from, blank - from));
    values.push_back(line.substr(from));
    return values;
}

std::u16string Join(const std::vector<std::u16string>& values) {
    std::u16string line;
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? u" " : u"") + values[i];
    return line;
}

std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (char16_t c : text) narrow += c < 128 ? char(c) : '?';
    return narrow;
}

bool IsNumber(const std::u16string& value) {
    static const std::regex number(R"(-?\d+(\.\d+)?(E[-+]?\d+)?)");
    return std::regex_match(Narrow(value), number);
}

// One numeric field: its line and its place on the line.
struct Field {
    std::size_t line;
    std::size_t index;
    std::string section;
};

// Every numeric field of every section; of lines that repeat a shape in one
// section (the 14 parameters, the 21 sticker positions, the style lines of
// the points) only the first stands for the others.
std::vector<Field> NumericFields(const TextLines& text) {
    std::vector<Field> fields;
    std::set<std::tuple<std::string, std::string, std::size_t>> shapes;
    std::string section = "header";
    static const std::regex digits(R"([-0-9.E+]+)");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].rfind(u"--------", 0) == 0) {
            section = i + 1 < text.size() ? Narrow(text[i + 1]) : std::string();
            continue;
        }
        const std::string shape = std::regex_replace(Narrow(text[i]), digits, "#");
        const std::vector<std::u16string> values = Split(text[i]);
        for (std::size_t k = 0; k < values.size(); ++k)
            if (IsNumber(values[k]) && shapes.insert({section, shape, k}).second)
                fields.push_back({i, k, section});
    }
    return fields;
}

class HostileFields : public PlotTest, public ::testing::WithParamInterface<const char*> {
protected:
    // With its axes: the plot fixture leaves them out.
    void SetUp() override {
        PlotTest::SetUp();
        ResetGraphScale();
    }

    // Reads `text` and draws it on a 320 x 240 area with its stored ranges.
    static void ReadAndDraw(const TextLines& text) {
        ResetDocumentLayer();
        ResetPlotState();
        if (!LoadProjectData(EncodeLines(text, TextEncoding::Utf16LE), QString()).ok) return;
        ScaleT& plane = GraphScale();
        plane.SetViewSize(320, 240);
        plane.SetArea(plane.x.Low, plane.y.Low, plane.x.High, plane.y.High, true);
    }
};

TEST_P(HostileFields, AreReadAndDrawnQuickly) {
    const TextLines original = FixtureText();
    const std::vector<Field> fields = NumericFields(original);
    ASSERT_GT(fields.size(), 200u);
    const std::u16string value(GetParam(), GetParam() + std::strlen(GetParam()));
    for (const Field& field : fields) {
        TextLines text = original;
        std::vector<std::u16string> values = Split(text[field.line]);
        values[field.index] = value;
        text[field.line] = Join(values);
        const auto start = Clock::now();
        ReadAndDraw(text);
        EXPECT_LT(Clock::now() - start, kTimeBound)
            << field.section << ", line " << field.line + 1 << ", value " << field.index + 1;
    }
    // The plane is whole afterwards: its area spans the size that was asked for.
    EXPECT_EQ(GraphScale().Layer(0).width(), 321);
}

INSTANTIATE_TEST_SUITE_P(Values, HostileFields,
                         ::testing::Values("0", "-1", "2147483648", "9223372036854775808", "1E308", "-1E4933",
                                           "NaN"),
                         [](const auto& info) { return "Value" + std::to_string(info.index); });

// Ticks closer than two pixels, or indices beyond what a long holds, are not
// walked at all; a sensible axis keeps every tick.
TEST(TickSpans, AreBoundedByThePixelsNotByTheValues) {
    struct Row {
        const char* name;
        Extended first, high, step;
        long limit;
        long expectedFirst, expectedLast;
    };
    const Row rows[] = {
        {"integers -5..5", -5, 5, 1, 100, -5, 5},
        {"last tick exactly at high", 0, 1, 0.1L, 100, 0, 10},
        {"more ticks than the limit", 0, 1e6L, 1, 1000, 0, -1},
        {"indices beyond a long", 1e300L, 1e300L, 1e-10L, 1000, 0, -1},
        {"zero step", 0, 1, 0, 1000, 0, -1},
        {"negative step", 0, 1, -1, 1000, 0, -1},
        {"NaN high", 0, std::nan(""), 1, 1000, 0, -1},
        {"infinite step", 0, 1, INFINITY, 1000, 0, -1},
    };
    for (const Row& row : rows) {
        const TickSpan span = TicksUpTo(row.first, row.high, row.step, row.limit);
        EXPECT_EQ(span.first, row.expectedFirst) << row.name;
        EXPECT_EQ(span.last, row.expectedLast) << row.name;
    }
}

// The axes of areas and densities no dialog lets a user make: drawn at once.
TEST_F(PlotTest, AxesOfHostileAreasAndDensitiesAreDrawnQuickly) {
    struct Row {
        const char* name;
        Extended low, high, density;
    };
    const Row rows[] = {
        {"density 2^31", -5, 5, 2147483647.0L},
        {"density 1E308", -5, 5, 1e308L},
        {"area far from 0", 1e20L, 1e20L + 64, 8},
        {"tiny range", 1, 1 + 1e-15L, 8},
        {"huge range", -1e300L, 1e300L, 8},
        {"range near the end of the numbers", -1e4900L, 1e4900L, 8},
    };
    for (const Row& row : rows) {
        ResetDocument();
        ResetGraphScale();
        ScaleT& plane = GraphScale();
        plane.x.NUmberR = plane.y.NUmberR = row.density;
        plane.x.SvalueVisible = plane.y.SvalueVisible = true;
        plane.x.Scalesubvisible = plane.y.Scalesubvisible = true;
        plane.SetViewSize(400, 300);
        const auto start = Clock::now();
        ASSERT_TRUE(plane.SetArea(row.low, row.low, row.high, row.high, true)) << row.name;
        EXPECT_LT(Clock::now() - start, kTimeBound) << row.name;
    }
}

} // namespace
} // namespace veltar::testing
