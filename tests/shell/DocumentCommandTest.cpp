/*
 * Drives DocumentCommand::run with a call name followed by its arguments as text, then checks what
 * each call changed: the document's progress, level and inventory arrays, the trace, the save file
 * and the running screen. run returns true when it handles a call. It returns false for an unknown
 * name or for too few arguments, and both cases are traced the same way. The calls in the first
 * test depend on each other, because later trace lines report values that earlier calls stored.
 */
#include "ShellTestKit.h"
#include "shell/DocumentCommand.h"

using namespace platform;
using shell::DocumentCommand;
using shelltest::ShellTest;

using DocumentCommandTest = ShellTest;

TEST_F(DocumentCommandTest, ScriptedCallsReachTheDocument) {
    auto main = startGame();
    // Only the last argument's effect is checked: progress slot 2, the level given first, ends up
    // holding 14.
    EXPECT_TRUE(DocumentCommand::run(*main, {"saveGame", "2", "-1", "-1", "-1", "14"}));
    EXPECT_EQ(main->progressArray()->at(2), Value(14));
    EXPECT_TRUE(DocumentCommand::run(*main, {"saveOtherLevel", "1", "3", "9", "2"}));
    EXPECT_EQ(main->record().levelsArray()->at(1).asArray()->at(3).asArray()->at(9), Value(2));
    // storyProgress writes progress slot 7, the slot that the storyStep trace below reads back as
    // 3.
    EXPECT_TRUE(DocumentCommand::run(*main, {"storyProgress", "3"}));
    EXPECT_EQ(main->progressArray()->at(7), Value(3));
    EXPECT_TRUE(DocumentCommand::run(*main, {"savedView", "2"}));
    // storyStep takes no arguments, and the two traced lines report what the earlier calls stored,
    // so this order matters.
    EXPECT_TRUE(DocumentCommand::run(*main, {"storyStep"}));
    EXPECT_TRUE(trace->contains("document: level 2 saved view 14"));
    EXPECT_TRUE(trace->contains("document: story step 3"));
    EXPECT_TRUE(DocumentCommand::run(*main, {"saveToDisk"}));
    // Without this wait, the existence check below could run before the write has finished.
    main->saveDataObject()->waitForFlushes();  // written off the frame
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    EXPECT_TRUE(DocumentCommand::run(*main, {"openScreen", "3", "2"}));
    // After 0.6 s the fade has swapped in screen 3, the pause menu.
    seconds(0.6);
    EXPECT_EQ(main->runningLevel()->className(), "pauseMenu");
}

TEST_F(DocumentCommandTest, AnInventoryIsWrittenAsItsItems) {
    auto main = startGame();
    // The written list has 103 entries: slot 0 holds 0, slots 1 and 2 hold 57 and 8, and slot 3
    // holds 0. The loop finds the same list at levels 1 and 4.
    EXPECT_TRUE(DocumentCommand::run(*main, {"saveInventory", "1", "57", "8"}));
    for (int level : {1, 4}) {
        auto inventory = main->record().inventArray()->at(level).asArray();
        ASSERT_TRUE(inventory);
        EXPECT_EQ(inventory->length(), 103u);
        EXPECT_EQ(inventory->at(0), Value(0));
        EXPECT_EQ(inventory->at(1), Value(57));
        EXPECT_EQ(inventory->at(2), Value(8));
        EXPECT_EQ(inventory->at(3), Value(0));
    }
    // With no item arguments, slot 1 reads 0 again, so the list is rewritten rather than merged.
    EXPECT_TRUE(DocumentCommand::run(*main, {"saveInventory", "1"}));
    EXPECT_EQ(main->record().inventArray()->at(1).asArray()->at(1), Value(0));
    EXPECT_FALSE(DocumentCommand::run(*main, {"saveInventory"}));
}

TEST_F(DocumentCommandTest, UnknownCallsAreTraced) {
    auto main = makeMain();
    EXPECT_FALSE(DocumentCommand::run(*main, {"launch", "1"}));
    // A known name with too few arguments is refused and traced exactly as an unknown one is.
    EXPECT_FALSE(DocumentCommand::run(*main, {"saveGame", "1"}));
    EXPECT_TRUE(trace->contains("unknown document call: launch 1"));
    EXPECT_TRUE(trace->contains("unknown document call: saveGame 1"));
}
