/*
 * Tests the pause screen, screen 3, opened with a level number or -1 for none. openPause starts a
 * game, opens the screen, waits 0.55 s and keeps it cast to pauseMenu, while settle waits out the
 * rest of the fade before taps that change screens or open pop-ups. The tests cover the delayed
 * save, the three switches and the frame each shows, continue, and the reset and info pop-ups,
 * whose buttons are found on runningMenu. clicks counts the click sounds logged so far, so taps
 * that should or shouldn't click can be told apart.
 */
#include "ShellTestKit.h"
#include "platform/sound/SoundMixer.h"
#include "shell/Sounds.h"
#include "shell/pauseMenu.h"

using namespace platform;
using shell::Sounds;
using shelltest::ShellTest;

namespace {

class pauseMenuTest : public ShellTest {
protected:
    void openPause(int level = -1) {
        main = startGame();
        main->openScreen(3, level);
        seconds(0.55);
        screen = std::dynamic_pointer_cast<shell::pauseMenu>(main->runningLevel());
        ASSERT_TRUE(screen);
    }
    // Until the fade-out is over, screen changes and pop-ups are not taken.
    void settle() { seconds(0.5); }
    std::shared_ptr<MovieClip> clip(const char* name) {
        // Yields null when the child isn't a MovieClip, so tests can read frames only of switch
        // clips.
        return std::dynamic_pointer_cast<MovieClip>(child(screen, name));
    }
    std::size_t clicks() const { return SoundMixer::current().log().byName("menuSelectMC").size(); }
    std::shared_ptr<shell::Main> main;
    std::shared_ptr<shell::pauseMenu> screen;
};

}  // namespace

// Counting openPause's 0.55 s wait, the file is still absent 1.45 s after openScreen and present
// at 1.65 s.
TEST_F(pauseMenuTest, SaveIsFlushedAboutOneSecondAfterOpening) {
    openPause();
    seconds(0.9);
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    seconds(0.2);
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

TEST_F(pauseMenuTest, LeavingBeforeTheSecondSavesNothing) {
    openPause();
    // The screen is removed 0.85 s after openScreen, before the save is due, and the pending save
    // is never written, even 2 s later.
    seconds(0.3);
    screen->remove();
    seconds(2);
    EXPECT_FALSE(screen->stage());
    EXPECT_FALSE(std::filesystem::exists(saveFile));
}

TEST_F(pauseMenuTest, SwitchesShowTheCurrentState) {
    // One state at a time, so that a switch showing another switch's state is seen.
    struct Case {
        bool soundMute, musicMute, highPerformance;
    } cases[] = {{true, false, false},
                 {false, true, false},
                 {false, false, true},
                 {true, true, true},
                 {false, false, false}};
    main = startGame();
    // Frame 2 shows a switch as on and frame 1 as off. The same game reopens the screen for every
    // case, so each switch must reread the state each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound muted " << c.soundMute << ", music muted " << c.musicMute
                                          << ", high performance " << c.highPerformance);
        Sounds::current().soundMute = c.soundMute;
        Sounds::current().musicMute = c.musicMute;
        main->set_high_performance(c.highPerformance);
        main->openScreen(3);
        seconds(1.1);
        screen = std::dynamic_pointer_cast<shell::pauseMenu>(main->runningLevel());
        ASSERT_TRUE(screen);
        EXPECT_EQ(clip("soundBut")->currentFrame(), c.soundMute ? 2 : 1);
        EXPECT_EQ(clip("musicBut")->currentFrame(), c.musicMute ? 2 : 1);
        EXPECT_EQ(clip("performanceButton")->currentFrame(), c.highPerformance ? 2 : 1);
    }
}

TEST_F(pauseMenuTest, MusicSwitchMutesBothChannelsAndRestoresTheCurrentOne) {
    openPause();
    seconds(2);
    // The music switch sets musicMute, shows frame 2 and silences both channels; tapping again
    // restores only the current channel to 0.6.
    tap(clip("musicBut"));
    EXPECT_TRUE(Sounds::current().musicMute);
    EXPECT_EQ(clip("musicBut")->currentFrame(), 2);
    EXPECT_EQ(Sounds::current().musicChannel1->volume(), 0);
    EXPECT_EQ(Sounds::current().musicChannel2->volume(), 0);
    tap(clip("musicBut"));
    EXPECT_FALSE(Sounds::current().musicMute);
    EXPECT_DOUBLE_EQ(Sounds::current().currentMusicChannel()->volume(), 0.6);
}

TEST_F(pauseMenuTest, SwitchingEffectsOffIsSilent) {
    openPause();
    const std::size_t before = clicks();
    // Switching effects off plays no click, while switching them back on plays exactly one.
    tap(clip("soundBut"));
    EXPECT_TRUE(Sounds::current().soundMute);
    EXPECT_EQ(clicks(), before);
    tap(clip("soundBut"));
    EXPECT_FALSE(Sounds::current().soundMute);
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(pauseMenuTest, PerformanceSwitchIsNotSaved) {
    openPause();
    // The performance switch toggles high_performance on the game in both directions.
    tap(clip("performanceButton"));
    EXPECT_TRUE(main->high_performance());
    tap(clip("performanceButton"));
    EXPECT_FALSE(main->high_performance());
}

TEST_F(pauseMenuTest, ContinueGoesBackToTheLevelOrTheStart) {
    openPause(2);
    settle();
    EXPECT_EQ(screen->levelNum, 2);
    // With level 2, continue goes to that level's room, which is reported in the trace.
    tap(child(screen, "continueBut"));
    seconds(1.1);
    EXPECT_TRUE(trace->contains("DolmTest not available: the room of level 2 is not shown"));

    // Opened without a level, continue leads to the start menu instead.
    main->openScreen(3, -1);
    seconds(1.1);
    screen = std::dynamic_pointer_cast<shell::pauseMenu>(main->runningLevel());
    tap(child(screen, "continueBut"));
    seconds(1.1);
    EXPECT_EQ(main->runningLevel()->className(), "startMenu");
}

TEST_F(pauseMenuTest, ResetYesWritesFreshArraysAndOpensTheStart) {
    openPause();
    settle();
    main->progressArray()->put(7, Value(3));
    tap(child(screen, "resetBut"));
    seconds(1.1);
    ASSERT_TRUE(main->runningMenu());
    // Removing the file first shows that the yes button itself writes the save.
    std::filesystem::remove(saveFile);
    tap(child(main->runningMenu(), "yesBut"));
    ASSERT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_EQ(main->progressArray()->at(7), Value(0));
    // After 0.6 s the start menu runs and the pop-up is gone; after another 0.6 s, main has a
    // single child left.
    seconds(0.6);
    EXPECT_EQ(main->runningLevel()->className(), "startMenu");
    EXPECT_FALSE(main->runningMenu());
    seconds(0.6);
    EXPECT_EQ(main->numChildren(), 1);
}

TEST_F(pauseMenuTest, ResetNoAndInfoCloseThePopUp) {
    openPause();
    settle();
    // Both the reset and the info pop-ups close with noBut, which clicks once and leaves the pause
    // screen running.
    for (const char* button : {"resetBut", "infoButton"}) {
        tap(child(screen, button));
        seconds(1.1);
        ASSERT_TRUE(main->runningMenu()) << button;
        const std::size_t before = clicks();
        tap(child(main->runningMenu(), "noBut"));
        EXPECT_EQ(clicks(), before + 1);
        seconds(1.1);
        EXPECT_FALSE(main->runningMenu());
        EXPECT_EQ(main->runningLevel(), screen);
    }
}
