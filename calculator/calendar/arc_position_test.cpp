/*
 * Checks arc subtraction and ordering against tables of literal values. Whole structs are
 * compared, so flags, angle and speed must match together, and the ordering rows are set against
 * the half circle at 648000.
 */
#include "calendar/arc_position.h"

#include <gtest/gtest.h>

namespace mirzel {

namespace {

ArcPosition Arc(std::uint8_t flags, std::int32_t angle, std::int32_t speed) {
    return ArcPosition{flags, angle, speed};
}

TEST(ArcPositionTest, SetKeepsValuesAndClearEmpties) {
    ArcPosition p;
    p.Set(-5, 7);
    EXPECT_EQ(p, Arc(3, -5, 7));
    p.Clear();
    EXPECT_EQ(p, ArcPosition{});
    EXPECT_EQ(HalfCircleArc, Arc(3, 648000, 0));
}

TEST(ArcPositionTest, ArcDiffWrapsTheAngleOnceAndKeepsFlags) {
    struct Case {
        ArcPosition a, b, expected;
    };
    // In the first row 36000 - 1260000 = -1224000, and one added circle gives 72000. The fifth row
    // would need two circles, so it stays at -4000. With flags 1 & 3 = 1 the speed is not
    // subtracted and keeps its default 0, not 15.
    const Case cases[] = {
        {Arc(3, 36000, 46800), Arc(3, 1260000, 3548), Arc(3, 72000, 43252)},
        {Arc(3, 1260000, 3548), Arc(3, 36000, 46800), Arc(3, 1224000, -43252)},
        {Arc(3, 1295999, 0), Arc(3, 1295999, 0), Arc(3, 0, 0)},
        {Arc(3, 0, 46800), Arc(3, 0, 1296000), Arc(3, 0, -1249200)},
        {Arc(3, 0, 0), Arc(3, 1300000, 0), Arc(3, -4000, 0)},
        {Arc(3, 10, 20), ArcPosition{}, ArcPosition{}},
        {Arc(1, 500, 20), Arc(3, 100, 5), Arc(1, 400, 0)},
        {Arc(2, 0, 20), Arc(3, 100, 5), Arc(2, 0, 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArcDiff(c.a, c.b), c.expected) << c.a.angle << " - " << c.b.angle;
    }
}

TEST(ArcPositionTest, ArcCompareLooksAtValidAnglesOnly) {
    struct Case {
        ArcPosition a;
        ArcOrder result;
    };
    // The angle -1 sorts below 648000 because angles compare as plain numbers, without being
    // brought into the circle first.
    const Case cases[] = {
        {Arc(3, 648000, 99), ArcOrder::Equal},        {Arc(3, 647999, 0), ArcOrder::Less},
        {Arc(1, 648001, 0), ArcOrder::Greater},       {Arc(0, 648000, 0), ArcOrder::NotComparable},
        {Arc(2, 648000, 0), ArcOrder::NotComparable}, {Arc(3, -1, 0), ArcOrder::Less},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArcCompare(c.a, HalfCircleArc), c.result) << c.a.angle;
    }
    // Swapping the operands exercises the validity check on the second one.
    EXPECT_EQ(ArcCompare(HalfCircleArc, Arc(2, 0, 0)), ArcOrder::NotComparable);
    EXPECT_EQ(ArcCompare(HalfCircleArc, Arc(1, 0, 0)), ArcOrder::Greater);
}

}  // namespace

}  // namespace mirzel
