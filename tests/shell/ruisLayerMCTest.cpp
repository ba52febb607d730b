/*
 * Runs the layer for 600 frames on the stage and checks that its x stays within ±10 pixels, moves
 * off 0 at least once and that the clip keeps playing.
 */
#include "ShellTestKit.h"
#include "shell/ruisLayerMC.h"

using shelltest::ShellTest;

using ruisLayerMCTest = ShellTest;

TEST_F(ruisLayerMCTest, JumpsAndShiftsWithinTenPixels) {
    auto layer = std::make_shared<shell::ruisLayerMC>();
    runtime->stage()->addChild(layer);
    int jumps = 0;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        EXPECT_GE(layer->x(), -10);
        EXPECT_LE(layer->x(), 10);
        jumps += layer->x() != 0;
    }
    EXPECT_GT(jumps, 0);
    EXPECT_TRUE(layer->isPlaying());
}
