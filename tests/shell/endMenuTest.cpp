/*
 * Tests the end screen, screen 9, reached with story step 10 or 5 in progress slot 7. What happens
 * to the save depends on the game number set with useGameNumText. With the default number,
 * progress is kept and no save file is written; with "1", slot 7 is reset to 0 and the save is
 * written. The about button opens the endAbout page and logs a tracker event for it.
 */
#include "ShellTestKit.h"
#include "shell/ShellSettings.h"
#include "shell/endMenu.h"

using namespace platform;
using shelltest::ShellTest;

using endMenuTest = ShellTest;

TEST_F(endMenuTest, MainButtonAndAboutPage) {
    auto main = startGame();
    main->progressArray()->put(7, Value(10));
    main->openScreen(9);
    seconds(1.1);
    auto screen = main->runningLevel();
    ASSERT_EQ(screen->className(), "endMenu");
    // Game number 6 keeps its save at the end screen.
    EXPECT_EQ(main->progressArray()->at(7), Value(10));
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    tap(child(screen, "aboutBut"));
    const auto& about = shell::ShellSettings::current().endAbout;
    EXPECT_EQ(browser->opened, std::vector<std::string>{about});
    // The tracker event carries the page followed by "2" and "0".
    EXPECT_TRUE(trace->contains("tracker event \"" + about + "\" \"2\" \"0\""));
    // Tapping continueBut before mainBut still ends on the start menu.
    tap(child(screen, "continueBut"));
    tap(child(screen, "mainBut"));
    seconds(1.1);
    EXPECT_EQ(main->runningLevel()->className(), "startMenu");
}

TEST_F(endMenuTest, TheFamilysFirstGameWipesItsSave) {
    useGameNumText("1");
    auto main = startGame();
    main->progressArray()->put(7, Value(5));
    main->openScreen(9);
    seconds(1.1);
    EXPECT_EQ(main->progressArray()->at(7), Value(0));
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}
