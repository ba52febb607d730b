#include "ShellTestKit.h"
#include "platform/sound/SoundMixer.h"
#include "shell/ShellSettings.h"
#include "shell/startMenu.h"
#include "tween/Tween.h"

using namespace platform;
using shell::ShellSettings;
using shelltest::ShellTest;

namespace {

class startMenuTest : public ShellTest {
protected:
    // Installs settings with the chosen onMobile before startGame, so the new game uses them. It
    // also clears browser and trace so only the test's own taps show.
    std::shared_ptr<shell::Main> startOn(int onMobile) {
        ShellSettings settings = ShellSettings::defaults();
        settings.onMobile = onMobile;
        ShellSettings::install(settings);
        main = startGame();
        screen = main->runningLevel();
        browser->opened.clear();
        trace->clear();
        return main;
    }
    std::size_t clicks() const { return SoundMixer::current().log().byName("menuSelectMC").size(); }
    std::shared_ptr<shell::Main> main;
    DisplayObjectRef screen;
    // The installed settings, whose urlArray and socialArray hold the addresses that buttons open.
    const ShellSettings& tables() const { return ShellSettings::current(); }
};

}  // namespace

TEST_F(startMenuTest, OnIOSTheRateBoxOpensTheStorePageUnreported) {
    // With onMobile 2 there is a rate box and no download box. Its button opens urlArray[6][2] and
    // logs no tracker event.
    startOn(2);
    EXPECT_FALSE(child(screen, "downloadBox"));
    tap(child(screen, "rateBox/rateButton"));
    EXPECT_EQ(browser->opened, std::vector<std::string>{tables().urlArray[6][2]});
    for (const auto& line : trace->lines()) EXPECT_EQ(line.find("tracker event"), std::string::npos);
}

TEST_F(startMenuTest, OnTheWebTheDownloadBoxOpensBothStoresReported) {
    // With onMobile 0 there is a download box and no rate box. Its two buttons open urlArray[6][2]
    // and then urlArray[6][1], and each is reported with "0" and "0".
    startOn(0);
    EXPECT_FALSE(child(screen, "rateBox"));
    tap(child(screen, "downloadBox/iosButton"));
    tap(child(screen, "downloadBox/androidButton"));
    EXPECT_EQ(browser->opened, (std::vector<std::string>{tables().urlArray[6][2], tables().urlArray[6][1]}));
    EXPECT_TRUE(trace->contains("tracker event \"" + tables().urlArray[6][2] + "\" \"0\" \"0\""));
}

TEST_F(startMenuTest, LinkButtonsOpenTheirPages) {
    startOn(2);
    struct Case {
        const char* button;
        std::string address;
        bool reported;
    } cases[] = {
        {"facebookButton", tables().socialArray[1], true}, {"twitterButton", tables().socialArray[2], true},
        {"quorvBut", tables().socialArray[0], true},       {"aboutBut", tables().socialArray[0], true},
        {"walkBut", tables().urlArray[6][3], true},        {"otherBut3", tables().urlArray[3][2], false}};
    // Every link opens exactly its one address, and all of them except otherBut3 are reported as
    // tracker events.
    for (const auto& c : cases) {
        browser->opened.clear();
        trace->clear();
        tap(child(screen, c.button));
        EXPECT_EQ(browser->opened, std::vector<std::string>{c.address}) << c.button;
        EXPECT_EQ(trace->contains("tracker event \"" + c.address + "\""), c.reported) << c.button;
    }
    // walkBut also writes "walk" to the trace besides opening its page.
    tap(child(screen, "walkBut"));
    EXPECT_TRUE(trace->contains("walk"));
}

TEST_F(startMenuTest, OtherGameOnAPlatformWithoutTableColumnOpensNothing) {
    // With onMobile -1, otherBut3 opens nothing at all.
    startOn(-1);
    tap(child(screen, "otherBut3"));
    EXPECT_TRUE(browser->opened.empty());
}

TEST_F(startMenuTest, ContinueByGameNumber) {
    struct Case {
        const char* game;
        const char* next;
    } cases[] = {{"6", "brokSelect"}, {"3", "none"}, {"0", "startMenu"}};
    // Game "6" continues to the selection screen, "3" to a room, which leaves no running level
    // here and reports level 1, and "0" back to the start menu. Each continue plays exactly one
    // click.
    for (const auto& c : cases) {
        useGameNumText(c.game);
        startOn(2);
        const std::size_t before = clicks();
        tap(child(screen, "continueBut"));
        seconds(1.1);
        // A null running level is named "none" so it can be compared like a class name.
        const auto next = main->runningLevel() ? main->runningLevel()->className() : std::string("none");
        EXPECT_EQ(next, c.next) << c.game;
        EXPECT_EQ(clicks(), before + 1) << c.game;
        if (std::string(c.game) == "3") {
            EXPECT_TRUE(trace->contains("DolmTest not available: the room of level 1 is not shown"));
        }
        runtime->stage()->removeChild(main);
    }
}

TEST_F(startMenuTest, MenuButtonOpensThePauseScreenWithoutLevel) {
    startOn(2);
    auto start = std::dynamic_pointer_cast<shell::startMenu>(screen);
    ASSERT_TRUE(start && start->menuKnop);
    // The menu button sits at (25, 30) and opens the pause screen with no level.
    EXPECT_EQ(start->menuKnop->x(), 25);
    EXPECT_EQ(start->menuKnop->y(), 30);
    tap(start->menuKnop);
    seconds(1.1);
    ASSERT_EQ(main->runningLevel()->className(), "pauseMenu");
}

TEST_F(startMenuTest, BackgroundFlickersUntilTheScreenIsRemoved) {
    startOn(2);
    // The background's alpha is tweened from the start and stays between 0.2 and 0.9. Its tweens
    // are killed when the screen is replaced and aren't started again.
    auto background = child(screen, "achter1");
    EXPECT_FALSE(tween::Tween::getTweensOf(background).empty());
    seconds(9);
    EXPECT_GE(background->alpha(), 0.2);
    EXPECT_LE(background->alpha(), 0.9);
    main->openScreen(3);
    seconds(1.1);
    EXPECT_TRUE(tween::Tween::getTweensOf(background).empty());
    seconds(5);
    EXPECT_TRUE(tween::Tween::getTweensOf(background).empty());
}
