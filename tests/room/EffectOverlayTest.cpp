/*
 * Drives the effect overlay through its modes, a frame at a time, on a layer placed in the fake
 * engine. The fixture builds the overlay's layer and puts it below the black layer. Each update
 * advances the clock one frame and then runs the engine's per-frame step. Scripted random draws
 * fix the alphas and positions that the flicker modes take.
 */
#include <cmath>

#include "RoomFxTestKit.h"
#include "platform/sound/SoundMixer.h"

using roomtest::RoomFxTest;

namespace {

class EffectOverlayTest : public RoomFxTest {
protected:
    void SetUp() override {
        RoomFxTest::SetUp();
        layer = fx->overlay().makeLayer();
        // Inserting at the black layer's index puts the overlay just beneath it.
        host->engine->addChildAt(layer, host->engine->getChildIndex(host->black.get()));
    }
    // Frames with the engine's per-frame step.
    void updates(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            fx->update();
        }
    }
    // The named child must exist; a missing one would be dereferenced as null.
    double alphaOf(const char* name) const { return layer->getChildByName(name)->alpha(); }

    platform::MovieClipRef layer;
};

TEST_F(EffectOverlayTest, HiddenInModeZero) {
    updates(1);
    EXPECT_FALSE(layer->visible());
}

TEST_F(EffectOverlayTest, ShakeJittersTheRoomLocksInputAndLeavesTheEngineAtRest) {
    fx->overlay().setOverLay(1, 3000);
    EXPECT_TRUE(host->gameLocked);
    bool moved = false;
    // At 60 frames a second, 170 frames stay under the 3000 ms shake. The engine's offset stays in
    // [0, 6) on each frame, and the three pictures stay at alpha 0.
    for (int i = 0; i < 170; ++i) {
        updates(1);
        EXPECT_GE(host->engine->x(), 0);
        EXPECT_LT(host->engine->x(), 6);
        EXPECT_GE(host->engine->y(), 0);
        EXPECT_LT(host->engine->y(), 6);
        moved |= host->engine->x() != 0;
        EXPECT_TRUE(layer->visible());
        EXPECT_EQ(alphaOf("forest"), 0);
        EXPECT_EQ(alphaOf("white"), 0);
        EXPECT_EQ(alphaOf("beach"), 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(host->gameLocked);
    // Twenty more frames pass 3000 ms, so the lock ends. Its reset also returns the mode to 0,
    // which hides the layer and puts the engine back at rest.
    updates(20);
    EXPECT_FALSE(host->gameLocked);
    EXPECT_EQ(host->mode, 0);
    EXPECT_FALSE(layer->visible());
    EXPECT_EQ(host->engine->x(), 0);
    EXPECT_EQ(host->engine->y(), 0);
}

TEST_F(EffectOverlayTest, ModeThreeAnimatesOnlyTheWhitePicture) {
    // The single scripted draw of 0.7 becomes the white picture's alpha.
    scriptRandom({0.7});
    fx->overlay().setOverLay(3, 1000);
    const double lineX = layer->getChildByName("line")->x();
    updates(1);
    EXPECT_DOUBLE_EQ(alphaOf("white"), 0.7);
    EXPECT_EQ(alphaOf("black"), 0);
    EXPECT_EQ(alphaOf("forest"), 0);
    EXPECT_EQ(alphaOf("beach"), 0);
    EXPECT_EQ(alphaOf("line"), 1);
    EXPECT_EQ(layer->getChildByName("line")->x(), lineX);
    EXPECT_EQ(alphaOf("stroke1"), 1);
    EXPECT_EQ(host->engine->x(), 0);
}

TEST_F(EffectOverlayTest, FlickerDrawsLineAndStrokes) {
    struct Case {
        int mode;
        double draw;
        double lineAlpha;
        const char* picture;
        double pictureAlpha;
    };
    // For example, a draw of 0.5 puts the line at x = floor(0.5 * 800 + 0.5) = 400. It gives the
    // black layer alpha 0.04 and the forest picture 0.5 + 0.25 = 0.75. The strokes turn to
    // floor(180.5) = 180 degrees.
    const Case cases[] = {
        {2, 0.7, 0, nullptr, 0},          // the line hides above 0.6
        {2, 0.5, 0.5, nullptr, 0},        // and shows at its draw below
        {4, 0.5, 0.5, "forest", 0.75},    // forest picture at 0.5 + draw / 2
        {5, 0.25, 0.25, "beach", 0.625},  // beach picture
    };
    for (const auto& c : cases) {
        // Each case scripts its own draw before setting its mode, so the one update reads that
        // value.
        scriptRandom({c.draw});
        fx->overlay().setOverLay(c.mode, 1000);
        updates(1);
        SCOPED_TRACE(c.mode);
        EXPECT_DOUBLE_EQ(alphaOf("line"), c.lineAlpha);
        EXPECT_DOUBLE_EQ(layer->getChildByName("line")->x(), std::floor(c.draw * 800 + 0.5));
        EXPECT_DOUBLE_EQ(alphaOf("black"), c.draw * 0.08);
        if (c.picture) {
            EXPECT_DOUBLE_EQ(alphaOf(c.picture), c.pictureAlpha);
        }
        for (const char* name : {"stroke1", "stroke2", "stroke3"}) {
            auto stroke = layer->getChildByName(name);
            EXPECT_DOUBLE_EQ(stroke->scaleX(), c.draw);
            EXPECT_DOUBLE_EQ(stroke->scaleY(), c.draw);
            EXPECT_DOUBLE_EQ(stroke->x(), std::floor(c.draw * 800 + 0.5));
            EXPECT_DOUBLE_EQ(stroke->y(), std::floor(c.draw * 480 + 0.5));
            EXPECT_DOUBLE_EQ(stroke->alpha(), c.draw);
            EXPECT_DOUBLE_EQ(stroke->rotation(), platform::normalizeDegrees(std::floor(c.draw * 360 + 0.5)));
        }
    }
}

TEST_F(EffectOverlayTest, ModesFourAndFivePlayTheirSounds) {
    fx->overlay().setOverLay(4, 1000);
    fx->overlay().setOverLay(5, 1000);
    // Both modes are set back to back before reading the log, and each sound is expected exactly
    // once.
    auto& log = platform::SoundMixer::current().log();
    EXPECT_EQ(log.byName("operaBackMC").size(), 1u);
    EXPECT_EQ(log.byName("beachShortMC").size(), 1u);
}

TEST_F(EffectOverlayTest, MissingPartsAreSkipped) {
    // With every named part removed, each mode must still run an update and show the layer.
    for (const char* name : {"forest", "white", "beach", "black", "line", "stroke1", "stroke2", "stroke3"})
        layer->removeChild(layer->getChildByName(name));
    for (int mode = 1; mode <= 5; ++mode) {
        fx->overlay().setOverLay(mode, 100);
        updates(1);
        EXPECT_TRUE(layer->visible());
    }
}

TEST_F(EffectOverlayTest, NewModeReplacesTheRunningOneAndAStillModeSettlesTheShake) {
    fx->overlay().setOverLay(1, 3000);
    updates(5);
    // Switching from the shake to the still mode 3 puts the engine straight back at 0,0.
    fx->overlay().setOverLay(3, 3000);
    updates(1);
    EXPECT_EQ(host->engine->x(), 0);
    EXPECT_EQ(host->engine->y(), 0);
    EXPECT_EQ(host->mode, 3);
}

}  // namespace
