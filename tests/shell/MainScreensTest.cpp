// Screen changes behind the black fade, pop-ups over the dim layer, page views and advertising.
#include <algorithm>

#include "ShellTestKit.h"
#include "shell/MenuScreen.h"
#include "shell/ShellSettings.h"

using namespace platform;
using shell::Main;
using shelltest::ShellTest;

using MainScreensTest = ShellTest;

namespace {
// Returns "none" when no screen is running, so the tests can compare names even after an empty or
// unknown screen.
std::string screenName(const std::shared_ptr<Main>& main) {
    return main->runningLevel() ? main->runningLevel()->className() : "none";
}
}  // namespace

// The second openScreen in the same frame is dropped. The pause screen swaps in mid-fade, and by
// 1.1 s the fade layer is gone, leaving a single child.
TEST_F(MainScreensTest, SecondRequestInTheSameFrameIsDropped) {
    auto main = startGame();
    main->openScreen(3);
    main->openScreen(6);
    seconds(0.5);
    EXPECT_EQ(screenName(main), "pauseMenu");
    EXPECT_EQ(main->screenNum(), 3);
    seconds(0.6);
    EXPECT_FALSE(main->blackScreen());
    EXPECT_EQ(main->numChildren(), 1);
}

// startGame has already logged one "Start Screen" view. Of the four screens opened, screen 6 adds
// no view, so the list holds four lines for five screens.
TEST_F(MainScreensTest, PageViewsInOrderAndNoneForTheWorldSelect) {
    auto main = startGame();
    for (int screen : {6, 3, 0, 9}) {
        main->openScreen(screen);
        seconds(1.1);
    }
    std::vector<std::string> views;
    for (const auto& line : trace->lines())
        if (line.rfind("tracker pageview", 0) == 0) views.push_back(line);
    EXPECT_EQ(views, (std::vector<std::string>{
                         "tracker pageview \"Start Screen\"", "tracker pageview \"Pause Screen\"",
                         "tracker pageview \"Start Screen\"", "tracker pageview \"End Screen\""}));
}

TEST_F(MainScreensTest, RoomWithoutEngineIsATracedNoOp) {
    auto main = startGame();
    // Level 1's room needs a DolmTest engine. Without one, the room is not shown, yet the page
    // view is still sent and the fade still finishes.
    main->openScreen(2, 1);
    seconds(1.1);
    EXPECT_TRUE(trace->contains("DolmTest not available: the room of level 1 is not shown"));
    EXPECT_TRUE(trace->contains("tracker pageview \"Level 1\""));
    EXPECT_EQ(main->runningLevel(), nullptr);
    EXPECT_EQ(main->screenNum(), 2);
    EXPECT_FALSE(main->blackScreen());
    // The game can still change screens.
    main->openScreen(0);
    seconds(1.1);
    EXPECT_EQ(screenName(main), "startMenu");
}

TEST_F(MainScreensTest, UnknownScreenNumberShowsNone) {
    auto main = startGame();
    main->openScreen(7);
    seconds(1.1);
    EXPECT_EQ(main->runningLevel(), nullptr);
    // screenNum keeps the requested number 7 even though no screen class answers to it.
    EXPECT_EQ(main->screenNum(), 7);
    EXPECT_FALSE(main->blackScreen());
}

TEST_F(MainScreensTest, PopUpSlidesToTheMiddleOverADimLayer) {
    auto main = startGame();
    main->openScreen(3);
    seconds(1.1);
    main->openMenu(1);
    auto menu = main->runningMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->className(), "resetMenu");
    // The pop-up starts at x 400, y -300, above the stage. It passes y 240 while sliding in and
    // settles there after 1.1 s, over a dim layer at alpha 0.3.
    EXPECT_EQ(menu->x(), 400);
    EXPECT_EQ(menu->y(), -300);
    seconds(0.5);
    EXPECT_GT(menu->y(), 240);  // overshoots on the way in
    seconds(0.6);
    EXPECT_DOUBLE_EQ(menu->y(), 240);
    EXPECT_NEAR(main->dimLayer()->alpha(), 0.3, 1e-9);
    // A second pop-up or one during a fade is ignored.
    main->openMenu(2);
    EXPECT_EQ(main->runningMenu(), menu);
    main->closeMenu();
    seconds(1.1);
    EXPECT_FALSE(main->runningMenu());
    EXPECT_FALSE(main->dimLayer());
    EXPECT_EQ(screenName(main), "pauseMenu");
    EXPECT_EQ(main->numChildren(), 1);
    // Right after openScreen, a fade is running, so this pop-up request is dropped.
    main->openScreen(0);
    main->openMenu(2);
    EXPECT_FALSE(main->runningMenu());
}

TEST_F(MainScreensTest, ScreenChangeFromAnOpenPopUpLeavesNoLayerBehind) {
    auto main = startGame();
    main->openScreen(3);
    seconds(1.1);
    main->openMenu(1);
    seconds(1.1);
    main->openScreen(0);
    main->openScreen(6);  // pending: ignored
    auto fade = main->blackScreen();
    ASSERT_TRUE(fade);
    // At the swap, half a second in, the open pop-up and its dim layer go with the old screen. The
    // same fade object then fades out between 0.8 s and 1.1 s.
    seconds(0.5);
    EXPECT_EQ(screenName(main), "startMenu");
    EXPECT_FALSE(main->runningMenu());
    EXPECT_FALSE(main->dimLayer());
    // The fade still fades out, and the pop-up's late slide completion removes nothing of it.
    EXPECT_EQ(main->blackScreen(), fade);
    seconds(0.3);
    EXPECT_GT(fade->alpha(), 0);
    EXPECT_LT(fade->alpha(), 1);
    seconds(0.3);
    EXPECT_FALSE(main->blackScreen());
    EXPECT_EQ(main->numChildren(), 1);
}

TEST_F(MainScreensTest, ScreenChangeWhilePopUpClosing) {
    auto main = startGame();
    main->openScreen(3);
    seconds(1.1);
    main->openMenu(2);
    seconds(1.1);
    main->closeMenu();
    // After 0.7 s of closing, the pop-up's removal lands inside the next screen change's fade;
    // that fade must survive it and end normally.
    seconds(0.7);
    main->openScreen(0);  // the pop-up's removal falls inside this change's fade
    auto fade = main->blackScreen();
    seconds(0.4);
    EXPECT_FALSE(main->runningMenu());
    EXPECT_EQ(main->blackScreen(), fade);
    seconds(0.7);
    EXPECT_EQ(screenName(main), "startMenu");
    EXPECT_FALSE(main->blackScreen());
    EXPECT_EQ(main->numChildren(), 1);
}

TEST_F(MainScreensTest, InterstitialAroundThePauseScreen) {
    ads->supported = true;
    auto main = startGame();
    ASSERT_TRUE(main->adsOn());
    const auto& units = *shell::ShellSettings::current().adUnitArrays[6];
    ads->calls.clear();
    main->openScreen(6);
    seconds(1.1);
    // Opening screen 6 loads no interstitial; the load with units 2 and 0 is counted only after
    // the pause screen opens.
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(),
                         "loadInterstitial " + units[2] + " false " + units[0]),
              0);
    main->openScreen(3);
    seconds(1.1);
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(),
                         "loadInterstitial " + units[2] + " false " + units[0]),
              1);
    // Once an ad is ready, leaving the pause screen shows it exactly once, and the start screen
    // still opens.
    ads->makeReady();
    main->openScreen(0);
    seconds(1.1);
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "showPendingInterstitial"), 1);
    EXPECT_EQ(screenName(main), "startMenu");
}

TEST_F(MainScreensTest, FadeLayerLetsTouchesThroughButTheDimLayerDoesNot) {
    auto main = startGame();
    auto start = main->runningLevel();
    auto facebook = child(start, "facebookButton");
    main->openScreen(3);
    // A quarter of a second into the fade, the black layer is up, yet the start screen's facebook
    // button still gets the hit and the tap opens one page.
    seconds(0.25);
    ASSERT_TRUE(main->blackScreen());
    double x = 0, y = 0;
    facebook->localToGlobal(0, 0, x, y);
    EXPECT_EQ(runtime->stage()->hitTarget(x, y).get(), facebook.get());
    browser->opened.clear();
    tap(x, y);
    EXPECT_EQ(browser->opened.size(), 1u);

    seconds(1);
    main->openMenu(1);
    seconds(1.1);
    auto below = child(main->runningLevel(), "facebookButton");
    below->localToGlobal(0, 0, x, y);
    // Once a pop-up is open, the dim layer takes the hit above the same button on the pause
    // screen.
    EXPECT_EQ(runtime->stage()->hitTarget(x, y).get(), main->dimLayer().get());
}
