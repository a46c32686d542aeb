// The figure list's edits: the list stays packed, the afterimage colours of
// the figures move with them, capacity is refused with its message.

#include "document/AfterimageStore.h"
#include "document/tests/DocumentFixture.h"

namespace veltar {
namespace {

using testing::DocumentTest;

// Point numbers used as figure vertices.
constexpr int kP = 1, kQ = 2, kR = 3, kT = 5;

class SegmentListTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The afterimage store is emptied before and after each test, so stored frames never carry
        // over.
        Bpnt().Init();
    }
    void TearDown() override {
        Bpnt().Init();
        DocumentTest::TearDown();
    }
    // Appends a figure and writes its vertices from index 0 in order, each narrowed to one byte.
    // Returns the new figure's number, which is the list's last number.
    static int Add(const std::vector<int>& vertices, std::u16string caption = {}) {
        EXPECT_TRUE(DocumentFigures().AddItem().ok);
        const int item = DocumentFigures().lastSegmentNo();
        Tsegment& s = TheDocument().Segments.Data[std::size_t(item)];
        int i = 0;
        for (int v : vertices) s.vertex[std::size_t(i++)] = std::uint8_t(v);
        s.Caption = std::move(caption);
        return item;
    }
};

TEST_F(SegmentListTest, DeletingAndExchangingKeepTheListConsistent) {
    Add({kP, kQ});
    const int second = Add({kQ, kR}, u"QR");
    Add({kR, kT, kP});
    TheDocument().CurrentColorSet.SColor[3] = 0x123456;
    EXPECT_EQ(DocumentFigures().pos(kP), 3);
    // Swapping points Q and T rewrites the vertices, and the letters in a caption too: "QR"
    // becomes "TR".
    DocumentFigures().ExchangePoint(kQ, kT);
    EXPECT_EQ(DocumentFigures().SItem(second).vertex[0], kT);
    EXPECT_EQ(DocumentFigures().SItem(second).Caption, u"TR");
    EXPECT_EQ(DocumentFigures().SItem(1).vertex[1], kT);
    // Deleting figure 1 packs the list. Figure 2 becomes figure 1, its colour moves from slot 3 to
    // slot 2, and slot 3 goes back to white.
    DocumentFigures().DeleteItem(1);
    EXPECT_EQ(DocumentFigures().lastSegmentNo(), 2);
    EXPECT_EQ(DocumentFigures().SItem(1).Caption, u"TR");
    EXPECT_EQ(TheDocument().CurrentColorSet.SColor[2], 0x123456)
        << "afterimage colours shift with their figures";
    EXPECT_EQ(TheDocument().CurrentColorSet.SColor[3], kWhite);
    // Both remaining figures use point R, so the list ends up empty.
    DocumentFigures().DeleteFiguresOf(kR);
    EXPECT_EQ(DocumentFigures().lastSegmentNo(), 0);
    Add({kP});
    Add({kP, kQ});
    // Of the two figures just added, only the two-vertex one survives, now as figure 1.
    DocumentFigures().cleanupItem();
    EXPECT_EQ(DocumentFigures().lastSegmentNo(), 1);
    EXPECT_EQ(DocumentFigures().SItem(1).vertex[1], kQ);
}

TEST_F(SegmentListTest, DeletingAFigureTellsWhenStoredAfterimagesChanged) {
    Add({kP, kQ});
    Add({kQ, kR});
    Add({kR, kP});
    TColorSet frame = TheDocument().InitialColorSet;
    frame.SColor[2] = 0x445566;
    // One stored frame in which only figure 2 has its own colour.
    ASSERT_TRUE(Bpnt().AddItemsub(frame));

    // The return value is true only when a stored frame had to change.
    EXPECT_FALSE(DocumentFigures().DeleteItem(3)) << "no stored frame shows figure 3 or a later one";
    EXPECT_FALSE(DocumentFigures().DeleteItem(7)) << "no such figure";
    EXPECT_TRUE(DocumentFigures().DeleteFiguresOf(kP)) << "figure 1 goes, figure 2 moves down in the frame";
    TColorSet stored;
    Bpnt().readItemsub(1, stored);
    EXPECT_EQ(stored.SColor[1], 0x445566);
    EXPECT_EQ(stored.SColor[2], kWhite);
    EXPECT_EQ(DocumentFigures().lastSegmentNo(), 1);
}

TEST_F(SegmentListTest, TheThirtyFirstFigureIsRefused) {
    // Exactly kSegmentCount additions succeed. The next one is refused with its message and leaves
    // the count unchanged.
    for (int i = 0; i < kSegmentCount; ++i) ASSERT_TRUE(DocumentFigures().AddItem().ok);
    const FileResult refused = DocumentFigures().AddItem();
    EXPECT_FALSE(refused.ok);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, kNoMoreFigures);
    EXPECT_EQ(DocumentFigures().lastSegmentNo(), kSegmentCount);
}

} // namespace
} // namespace veltar
