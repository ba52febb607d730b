// The brain and the shifting panel of view 13, and the ceiling's web and key.
#include "PuzzleTestKit.h"

namespace worldtest {
namespace {

// Opens level 1 at view 13 for each test. The helper at sets the frames of the brain (item 1), the
// panel (item 5) and the chest (item 4) before entering.
class BrainTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        openLevel(1, 13);
    }
    void at(int brain, int panel = 1, int chest = 1) {
        engine->setOtherFrame(1, brain, 13);
        engine->setOtherFrame(5, panel, 13);
        engine->setOtherFrame(4, chest, 13);
        enter(13);
    }
};

TEST_F(BrainTest, TouchesByFrame) {
    struct Case {
        int frame, after;
        const char* sound;
        bool locks;
    } cases[] = {{1, 2, "beam", true},   {2, 3, "tokWood1", true}, {3, 3, nullptr, false},
                 {4, 4, nullptr, false}, {5, 6, nullptr, true},    {6, 6, nullptr, false},
                 {7, 7, nullptr, false}};
    for (const auto& c : cases) {
        at(c.frame);
        release(1);
        EXPECT_EQ(item(1)->currentFrame(), c.after) << c.frame;
        EXPECT_EQ(state(13, 1), c.after);
        if (c.sound) {
            EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(sounds().empty()) << c.frame;
        }
        EXPECT_EQ(engine->gameLocked(), c.locks) << c.frame;
        if (c.frame == 1) {
            EXPECT_EQ(part(1, "binnen")->alpha(), 1) << "the glow lights up";
        }
        frames(70);
        EXPECT_FALSE(engine->gameLocked());
    }
}

TEST_F(BrainTest, ThePanelShiftsOnlyWithTheChestOpenAndTheGameSolved) {
    struct Case {
        int brain, chest;
        bool shifts;
    } cases[] = {{4, 2, true}, {4, 1, false}, {3, 2, false}, {6, 3, false}};
    for (const auto& c : cases) {
        at(c.brain, 1, c.chest);
        release(5);
        EXPECT_EQ(item(5)->currentFrame(), c.shifts ? 2 : 1) << c.brain << " " << c.chest;
        EXPECT_EQ(item(1)->currentFrame(), c.shifts ? 5 : c.brain);
        EXPECT_TRUE(played(c.shifts ? "tokWood3" : "woosh2"));
        if (!c.shifts) {
            frames(6);
            EXPECT_GT(part(5, "schuif")->x(), 0) << "it jiggles";
            frames(30);
            EXPECT_NEAR(part(5, "schuif")->x(), 0, 1e-9);
        }
    }
    // A panel already at frame 2 plays nothing.
    at(5, 2, 2);
    release(5);
    EXPECT_TRUE(sounds().empty()) << "a shifted panel does nothing";
}

class BrainCeilingSetUpTest : public PuzzleTest {};

TEST_F(BrainCeilingSetUpTest, WebAndKeyFollowTheSavedWebState) {
    struct Case {
        int web;
        bool webShown, keyShown;
    } cases[] = {{0, true, true}, {1, true, true}, {2, false, true}, {10, false, false}};
    openLevel(1, 5);
    for (const auto& c : cases) {
        setCell(5, 10, c.web);
        for (int view : {5, 6, 7, 8}) {
            enter(view);
            EXPECT_EQ(part(1, "web")->visible(), c.webShown) << c.web << " " << view;
            EXPECT_EQ(part(1, "sleutel")->visible(), c.keyShown) << c.web << " " << view;
        }
    }
}

}  // namespace
}  // namespace worldtest
