// The two colour schemes of grid and axes, and the grid colour in force for
// each grid kind, the reversed screen and exported pictures.

#include "AxesFixture.h"

namespace veltar::testing {
namespace {

// Each test inherits the axes fixture, so the axis colours are reset before and after it and a
// scheme set in one test does not carry into the next.
class AxisColoursTest : public AxesTest {};

TEST_F(AxisColoursTest, DarkenTakesThreeFifthsOfEachChannel) {
    // Each channel is multiplied by three fifths and rounded to the nearest integer. For example,
    // 0xD0 = 208 gives 124.8, stored as 0x7D = 125, and 0x90 = 144 gives 86.4, stored as 0x56 =
    // 86.
    EXPECT_EQ(Darken(0xD09090), 0x7D5656);
    EXPECT_EQ(Darken(0xFFFFFF), 0x999999);
    EXPECT_EQ(Darken(0x000000), 0x000000);
}

TEST_F(AxisColoursTest, SchemesSetTheGridAndAxisColours) {
    struct Row {
        int scheme;
        std::int32_t screen, exported, monochrome, axis;
    };
    // Scheme 0 gives the screen, export and monochrome grids different colours. Scheme 1 uses
    // 0xD0D0D0 for all of them except the screen grid.
    const Row rows[] = {{0, 0xD09090, 0xA03030, 0x303030, 0x2E2E2E},
                        {1, 0xD8D0D0, 0xD0D0D0, 0xD0D0D0, 0xD0D0D0}};
    for (const Row& row : rows) {
        SetMeshColorNo(row.scheme);
        EXPECT_EQ(TheDocument().options.MeshColorNo, row.scheme);
        EXPECT_EQ(MeshColour(), row.screen);
        EXPECT_EQ(AxisColour(), row.axis);
        UseGridColourFor(GridOutput::Export);
        EXPECT_EQ(MeshColour(), row.exported);
        UseGridColourFor(GridOutput::Monochrome);
        EXPECT_EQ(MeshColour(), row.monochrome);
        // Switching back to Screen must bring back the colour read before the Export and
        // Monochrome switches.
        UseGridColourFor(GridOutput::Screen);
        EXPECT_EQ(MeshColour(), row.screen);
    }
}

TEST_F(AxisColoursTest, GridColourInForce) {
    struct Row {
        const char* name;
        int scheme, psmesh;
        bool reversed;
        int factor;
        std::int32_t colour;
    };
    // Darkening stacks. On a reversed screen, the lattice colour 0x7D5656 is darkened again to
    // 0x4B3434 (125 becomes 75, 86 becomes 52). Scheme 1's 0xD8D0D0 becomes 0x827D7D. A factor of
    // 2 keeps the plain colour even with ReverseDisplay set.
    const Row rows[] = {
        {"solid", 0, 0, false, 1, 0xD09090},
        {"dotted", 0, 2, false, 1, 0xD09090},
        {"lattice points darken", 0, 1, false, 1, 0x7D5656},
        {"dark solid darkens", 0, 3, false, 1, 0x7D5656},
        {"scheme 1 is never darkened by the kind", 1, 3, false, 1, 0xD8D0D0},
        {"reversed screen", 0, 0, true, 1, 0x7D5656},
        {"reversed screen, lattice", 0, 1, true, 1, 0x4B3434},
        {"reversed scheme 1", 1, 0, true, 1, 0x827D7D},
        {"exports are not reversed", 0, 0, true, 2, 0xD09090},
    };
    for (const Row& row : rows) {
        SetMeshColorNo(row.scheme);
        AxisColours().ReverseDisplay = row.reversed;
        Plot().ResolutionFactor = row.factor;
        EXPECT_EQ(GetMeshColours(row.psmesh), row.colour) << row.name;
    }
    // ResolutionFactor lives in the shared plot state, so it is put back after the last row.
    Plot().ResolutionFactor = 1;
}

TEST_F(AxisColoursTest, TheSchemeColoursTheDrawing) {
    ScaleT& plane = DefaultPlane();
    // The option is written directly rather than through SetMeshColorNo, so the drawing must take
    // its scheme from the document options.
    TheDocument().options.MeshColorNo = 1; // as a loaded drawing sets it
    const QImage image = Render(plane);
    // Pixel (240, 60) lies on the grid line of x = 1, and (100, 200) lies on the row of y = 0.
    EXPECT_TRUE(HasColour(image, 240, 60, 0xD8D0D0));  // a grid line
    EXPECT_TRUE(HasColour(image, 100, 200, 0xD0D0D0)); // the x axis line
}

} // namespace
} // namespace veltar::testing
