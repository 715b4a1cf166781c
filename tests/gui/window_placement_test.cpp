// The rule that keeps a window on the screen: the least move, and the top-left
// corner first when the window is larger than the area.
#include "gui/window_placement.h"

#include <gtest/gtest.h>

namespace {

// One case: the rectangle asked for and the one expected after KeptInside fits it into AREA, with
// name used as the case's label.
struct Placement {
    const char* name;
    PixelRect wanted;
    PixelRect kept;
};

// gtest prints a failing parameter through this, so a case shows by its name and not as raw bytes.
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

// Rectangles are left, top, right, bottom; here the area is 1280 by 1024 pixels.
constexpr PixelRect AREA{0, 0, 1280, 1024};

class KeptInsideTest : public ::testing::TestWithParam<Placement> {};

TEST_P(KeptInsideTest, MovesTheLeastDistanceIntoTheArea) {
    const Placement& placement = GetParam();
    const PixelRect kept = KeptInside(placement.wanted, AREA);
    EXPECT_EQ(kept.left, placement.kept.left);
    EXPECT_EQ(kept.top, placement.kept.top);
    EXPECT_EQ(kept.right, placement.kept.right);
    EXPECT_EQ(kept.bottom, placement.kept.bottom);
}

// For PastTheRight, the width is 1572 - 1250 = 322, and the least move puts the right edge on
// 1280, so left becomes 958. WiderThanTheArea is 1400 wide, so it keeps its left edge at 0 and
// lets the right edge pass 1280.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptInsideTest,
    ::testing::Values(Placement{"Inside", {594, 0, 916, 245}, {594, 0, 916, 245}},
                      Placement{"OnTheEdges", {958, 779, 1280, 1024}, {958, 779, 1280, 1024}},
                      Placement{"PastTheRight", {1250, 10, 1572, 255}, {958, 10, 1280, 255}},
                      Placement{"PastTheBottom", {0, 1000, 542, 1111}, {0, 913, 542, 1024}},
                      Placement{"PastTheCorner", {1280, 1024, 1602, 1269}, {958, 779, 1280, 1024}},
                      Placement{"AboveAndLeft", {-30, -20, 292, 225}, {0, 0, 322, 245}},
                      Placement{"WiderThanTheArea", {100, 5, 1500, 50}, {0, 5, 1400, 50}},
                      Placement{"TallerThanTheArea", {5, 100, 50, 1200}, {5, 0, 50, 1100}}),
    [](const ::testing::TestParamInfo<Placement>& placement) {
        // The case name becomes the instantiated test's suffix, so a name must be unique and a
        // valid identifier.
        return std::string(placement.param.name);
    });

}  // namespace
