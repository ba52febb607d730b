// Start-up, preloader, tracking hook and the application's activation of the document.
#include "ShellTestKit.h"
#include "platform/display/TextField.h"
#include "shell/Main.h"
#include "shell/Screen.h"
#include "shell/ShellSettings.h"
#include "shell/Sounds.h"
#include "shell/Tracker.h"

using namespace platform;
using shell::Main;
using shell::ShellSettings;
using shell::Sounds;
using shelltest::ShellTest;

using MainTest = ShellTest;

TEST_F(MainTest, ReadsTheGameNumberButKeepsTheSaveNameOfGameFour) {
    auto main = makeMain();
    // The game number comes from the number text (6 here), while the save name stays
    // "QuorvTolvSave4".
    EXPECT_EQ(main->gameID(), 6);
    EXPECT_EQ(main->gameName(), "QuorvTolvSave4");
    EXPECT_EQ(main->saveDataObject()->name(), "QuorvTolvSave4");
    EXPECT_EQ(main->onMobile(), 2);
}

TEST_F(MainTest, OpeningIsReportedAsAnEventWithThePlatformCode) {
    makeMain();
    // Exactly one open event is sent, carrying platform code 2 and value 0.
    EXPECT_EQ(countLines("tracker event \"open game2\" \"2\" \"0\""), 1);
}

TEST_F(MainTest, GameNumberText) {
    struct Case {
        const char* text;
        int game;
        bool traced;
    } cases[] = {{"6", 6, false},   {"3", 3, false},       {"0", 0, false},
                 {"5.7", 5, false}, {"abc", 6, true},      {"9", 6, true},
                 {"-1", 6, true},   {"Infinity", 6, true}, {nullptr, 4, false}};
    for (const auto& c : cases) {
        useGameNumText(c.text);
        trace->clear();
        auto main = makeMain();
        EXPECT_EQ(main->gameID(), c.game) << (c.text ? c.text : "none");
        bool traced = false;
        for (const auto& line : trace->lines())
            traced |= line.find("is not a game number") != std::string::npos;
        EXPECT_EQ(traced, c.traced) << (c.text ? c.text : "none");
        // Each case removes its Main so that the next case starts alone on the stage.
        runtime->stage()->removeChild(main);
    }
}

TEST_F(MainTest, RefusedAccountLeavesTheGameRunningWithoutTracker) {
    ShellSettings settings = ShellSettings::defaults();
    // An account the tracker refuses leaves tracker() empty, and the preloader still runs through
    // to a screen.
    settings.trackingArray[6] = Value("UA-bad");
    ShellSettings::install(settings);
    auto main = makeMain();
    EXPECT_FALSE(main->tracker());
    EXPECT_TRUE(trace->contains("tracking off: Account \"UA-bad\" is not valid."));
    frames(2);
    tap(child(main, "preloader/continueButton"));
    frames(60);
    EXPECT_TRUE(main->runningLevel());
}

TEST_F(MainTest, AdvertisingStartsOnlyOnMobilePlatformsWithATable) {
    struct Case {
        int onMobile;
        int game;
        bool init;
    } cases[] = {{2, 6, true}, {1, 6, true}, {0, 6, false}, {-1, 6, false}, {-2, 6, false}, {2, 0, false}};
    for (const auto& c : cases) {
        ShellSettings settings = ShellSettings::defaults();
        settings.onMobile = c.onMobile;
        ShellSettings::install(settings);
        useGameNumText(std::to_string(c.game).c_str());
        ads->supported = true;
        ads->calls.clear();
        auto main = makeMain();
        const auto& units = *settings.adUnitArrays[6];
        const bool init = !ads->calls.empty() && ads->calls[0] == "init " + units[3] + " " + units[1];
        EXPECT_EQ(init, c.init) << c.onMobile << " " << c.game;
        EXPECT_EQ(main->adsOn(), c.init);
        runtime->stage()->removeChild(main);
    }
}

TEST_F(MainTest, ContinueDoesNothingUntilTheButtonShows) {
    // A load stuck at 40% keeps the continue button hidden and the text at "40%", and a tap then
    // starts no fade.
    Main::setLoadProgress([] { return 40.0; });
    auto main = makeMain();
    frames(3);
    auto button = child(main, "preloader/continueButton");
    auto black = child(main, "preloader/blackScreen");
    EXPECT_EQ(button->alpha(), 0);
    EXPECT_EQ(child(main, "preloader/load_txt")
                  ? std::dynamic_pointer_cast<TextField>(child(main, "preloader/load_txt"))->text()
                  : "",
              "40%");
    tap(button);
    EXPECT_EQ(black->alpha(), 0);

    // Clearing the progress source counts as loaded: a frame later the button shows, and a tap
    // starts the black layer at y 0.
    Main::setLoadProgress(nullptr);
    frames(1);
    EXPECT_GT(button->alpha(), 0);
    tap(button);
    EXPECT_GT(black->alpha(), 0);
    EXPECT_EQ(black->y(), 0);
}

TEST_F(MainTest, BlackFadeTakesFiftyFramesThenTheGameBegins) {
    auto main = makeMain();
    frames(2);
    tap(child(main, "preloader/continueButton"));
    // The press set alpha 0.01 in the frame of the tap, whose loop step already added 0.02.
    frames(48);
    // After the tap frame, alpha is 0.03, and 48 more frames of 0.02 bring it to 0.99, still below
    // 1. One more frame passes 1, and the game jumps to frame 3.
    EXPECT_EQ(main->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(main->currentFrame(), 3);
    EXPECT_FALSE(main->preloader());
    EXPECT_TRUE(std::dynamic_pointer_cast<shell::Screen>(main->runningLevel()));
    EXPECT_EQ(main->runningLevel()->className(), "startMenu");
    EXPECT_TRUE(trace->contains("tracker pageview \"Start Screen\""));
    // The game begins on the start screen, with its page view sent and stage quality "high".
    EXPECT_EQ(runtime->stage()->quality(), "high");
    // The start screen fades in from an opaque layer.
    ASSERT_TRUE(main->blackScreen());
    seconds(0.6);
    EXPECT_FALSE(main->blackScreen());
}

TEST_F(MainTest, RowerMovesThenShowsTheLetters) {
    auto main = makeMain();
    auto rower = child(main, "preloader/rower");
    const double start = rower->x();
    frames(10);
    // The rower moves one unit per frame.
    EXPECT_DOUBLE_EQ(rower->x(), start + 10);
    auto letter = child(main, "preloader/letters/letter0");
    const double letterY = letter->y();
    // These frames bring the rower to exactly x 350 and hold it there one frame longer, showing it
    // pauses while the letters start.
    frames(static_cast<int>(350 - rower->x()) + 1);
    EXPECT_DOUBLE_EQ(rower->x(), 350);
    frames(200);
    EXPECT_LT(letter->y(), letterY - 200);
    // 200 frames later the letters have risen more than 200 and the rower moves again, but stays
    // short of 400.
    EXPECT_GT(rower->x(), 350);
    EXPECT_LT(rower->x(), 400);
}

TEST_F(MainTest, RowerSinksAndTurnsEachFrameOnceLoadedAndNearTheShore) {
    auto main = makeMain();
    auto rower = child(main, "preloader/rower");
    const double startY = rower->y(), startTurn = rower->rotation();
    int guard = 0;
    // The guard stops the loop after 400 frames if the rower never reaches x 390.
    while (rower->x() < 390 && guard++ < 400) {
        EXPECT_EQ(rower->y(), startY) << "no sinking before x 390";
        frames(1);
    }
    ASSERT_GE(rower->x(), 390);
    const double y = rower->y(), turn = rower->rotation();
    frames(10);
    // Past x 390 with loading done, each frame adds 0.1 to y and 0.03 to the rotation.
    EXPECT_NEAR(rower->y(), y + 10 * 0.1, 1e-9);
    EXPECT_NEAR(rower->rotation(), turn + 10 * 0.03, 1e-9);
    EXPECT_GT(y, startY - 1e-9);
    EXPECT_GE(turn, startTurn);
}

TEST_F(MainTest, FirstStartWritesNoSave) {
    startGame();
    // Starting with no save file leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(saveFile));
}

TEST_F(MainTest, ActivationRestoresTheMuteStateTheDeactivationFound) {
    struct Case {
        bool soundMute;
        bool musicMute;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    auto main = startGame();
    for (const auto& c : cases) {
        Sounds::current().soundMute = c.soundMute;
        Sounds::current().musicMute = c.musicMute;
        // Deactivation mutes both channels. The second deactivation must keep the state the first
        // one found, not the muted one.
        runtime->deactivate();
        EXPECT_TRUE(Sounds::current().soundMute);
        EXPECT_TRUE(Sounds::current().musicMute);
        runtime->deactivate();  // a second deactivation must not forget the player's state
        runtime->activate();
        EXPECT_EQ(Sounds::current().soundMute, c.soundMute);
        EXPECT_EQ(Sounds::current().musicMute, c.musicMute);
        // The music channel's volume follows the restored flag: 0 when muted, otherwise
        // musicVolume.
        EXPECT_EQ(Sounds::current().currentMusicChannel()->volume(),
                  c.musicMute ? 0 : Sounds::current().musicVolume)
            << c.soundMute << c.musicMute;
    }
}

TEST_F(MainTest, ActivationWithoutDeactivationChangesNothing) {
    startGame();
    Sounds::current().soundMute = true;
    // Without a deactivation before it, activation has nothing to restore and leaves the flags as
    // they were.
    runtime->activate();
    EXPECT_TRUE(Sounds::current().soundMute);
    EXPECT_FALSE(Sounds::current().musicMute);
}

TEST_F(MainTest, TrackThisKinds) {
    auto main = makeMain();
    trace->clear();
    // Kind 0 sends a page view and kind 1 an event with platform code "2" and the given value;
    // kind 5 sends nothing.
    main->trackThis(0, "Level 2");
    main->trackThis(1, "https://example.com/x", 3);
    main->trackThis(5, "nothing");
    ASSERT_EQ(trace->lines().size(), 2u);
    EXPECT_EQ(trace->lines()[0], "tracker pageview \"Level 2\"");
    EXPECT_EQ(trace->lines()[1], "tracker event \"https://example.com/x\" \"2\" \"3\"");
}
