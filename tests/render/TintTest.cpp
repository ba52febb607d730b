/*
 * Checks how a colour transform turns a packed RGB colour and alpha into a tint with channels from
 * 0 to 1, and how the contrasting ink is picked.
 */
#include <gtest/gtest.h>

#include "platform/render/Tint.h"

using namespace platform;

TEST(TintTest, AppliesMultipliersAndOffsetsAndClamps) {
    ColorTransformValues ct;
    ct.redMultiplier = 0.5;
    ct.greenOffset = 300;
    ct.blueOffset = -20;
    ct.alphaMultiplier = 0.5;
    // Red 0x80 is 128, times 0.5 gives 64/255; green 255 plus 300 clamps to 1; blue 16 minus 20
    // clamps to 0; alpha 1 times 0.5 gives 0.5.
    Tint t = Tint::of(0x80FF10, 1, ct);
    EXPECT_NEAR(t.red, 64 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(t.green, 1.0);
    EXPECT_DOUBLE_EQ(t.blue, 0.0);
    EXPECT_NEAR(t.alpha, 0.5, 1e-9);
}

TEST(TintTest, AlphaOffsetCanShowATransparentFill) {
    ColorTransformValues ct;
    ct.alphaOffset = 255;
    // The offset is in 0–255 units, so adding 255 to alpha 0 gives full alpha.
    EXPECT_DOUBLE_EQ(Tint::of(0, 0, ct).alpha, 1.0);
}

TEST(TintTest, ContrastingInkIsDarkOnLightAndLightOnDark) {
    EXPECT_EQ(Tint::of(0xFFFF80, 1, {}).contrasting().red, 0.0);
    EXPECT_EQ(Tint::of(0x202060, 1, {}).contrasting().red, 1.0);
}
