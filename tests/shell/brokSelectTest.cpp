/*
 * Tests the world selection screen, opened as screen 6 of a newly started game whose progress slot
 * 7 holds a story step. openSelect returns the running level cast to brokSelect, which is null if
 * another screen runs. Table tests remove the game from the stage before opening the next one. The
 * tests check which world buttons show per story step, which music each step picks, and what
 * choosing a world or the menu button does.
 */
#include "ShellTestKit.h"
#include "platform/sound/SoundMixer.h"
#include "shell/Sounds.h"
#include "shell/brokSelect.h"

using namespace platform;
using shell::brokSelect;
using shelltest::ShellTest;

namespace {

class brokSelectTest : public ShellTest {
protected:
    std::shared_ptr<brokSelect> openSelect(double story) {
        main = startGame();
        main->progressArray()->put(7, Value(story));
        main->openScreen(6);
        // Waits past the screen change so the selection screen is the running level when it is
        // read.
        seconds(1.1);
        return std::dynamic_pointer_cast<brokSelect>(main->runningLevel());
    }
    std::shared_ptr<shell::Main> main;
};

}  // namespace

TEST_F(brokSelectTest, WorldsUnlockWithTheStory) {
    struct Case {
        double story;
        int frame;
        bool world2, world3;
    } cases[] = {{0, 1, false, false},
                 {1, 1, false, false},
                 {2, 2, true, false},
                 {3, 3, true, true},
                 {10, 10, true, true}};
    // Story 0 shows frame 1, like story 1, and is stored back as 1. World 2 appears from step 2
    // and world 3 from step 3, while knop1 always shows.
    for (const auto& c : cases) {
        auto select = openSelect(c.story);
        ASSERT_TRUE(select);
        EXPECT_EQ(select->currentFrame(), c.frame) << c.story;
        EXPECT_EQ(main->progressArray()->at(7).toNumber(), c.story > 0 ? c.story : 1);
        EXPECT_TRUE(select->getChildByName("knop1")->visible());
        EXPECT_EQ(select->getChildByName("knop2")->visible(), c.world2) << c.story;
        EXPECT_EQ(select->getChildByName("knop3")->visible(), c.world3) << c.story;
        // Taking this game off the stage keeps it from running alongside the one the next case
        // starts.
        runtime->stage()->removeChild(main);
    }
}

TEST_F(brokSelectTest, MusicByStoryStep) {
    // Steps 1 to 3 use one music, 4 to 9 another, and 10 a third.
    EXPECT_STREQ(brokSelect::musicFor(1), "brok_music");
    EXPECT_STREQ(brokSelect::musicFor(3), "brok_music");
    EXPECT_STREQ(brokSelect::musicFor(4), "brokSound");
    EXPECT_STREQ(brokSelect::musicFor(9), "brokSound");
    EXPECT_STREQ(brokSelect::musicFor(10), "brok_end_music");
}

TEST_F(brokSelectTest, ChoosingAWorldStartsTheMusicAndOpensTheRoom) {
    auto select = openSelect(1);
    const std::size_t clicks = SoundMixer::current().log().byName("menuSelectMC").size();
    // Choosing a world starts the step's music with 9999 loops, and the tap itself plays no click.
    tap(select->getChildByName("knop1"));
    auto music = SoundMixer::current().log().last("brok_musicMC");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->loops, 9999);
    EXPECT_EQ(SoundMixer::current().log().byName("menuSelectMC").size(), clicks);
    seconds(1.1);
    // The room isn't available here, so reaching it shows up only as this trace line.
    EXPECT_TRUE(trace->contains("DolmTest not available: the room of level 1 is not shown"));
}

TEST_F(brokSelectTest, HiddenWorldsDoNothing) {
    auto select = openSelect(1);
    // World 3 is hidden at story 1, so choosing it leaves the selection screen running and starts
    // no music.
    select->chooseLevel(3);
    seconds(1.1);
    EXPECT_EQ(main->runningLevel(), select);
    EXPECT_FALSE(SoundMixer::current().log().last("brok_musicMC"));
}

TEST_F(brokSelectTest, MenuButtonClicksAndOpensThePause) {
    auto select = openSelect(2);
    // The menu button plays a click and opens the pause screen.
    tap(select->menuKnop);
    seconds(1.1);
    EXPECT_EQ(main->runningLevel()->className(), "pauseMenu");
    EXPECT_FALSE(SoundMixer::current().log().byName("menuSelectMC").empty());
}
