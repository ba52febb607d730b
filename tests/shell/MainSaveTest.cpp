// The document's save record on disk: first start, flush, round trip, bad records, failures.
#include <fstream>
#include <iterator>

#include "ShellTestKit.h"
#include "platform/storage/SharedObject.h"
#include "shell/SaveRecord.h"

using namespace platform;
using shell::Main;
using shelltest::ShellTest;

using MainSaveTest = ShellTest;

TEST_F(MainSaveTest, SaveBeforeLoadReadsInsteadOfWriting) {
    auto main = makeMain();
    EXPECT_FALSE(main->gameLoaded());
    main->saveToDisk();
    EXPECT_TRUE(main->gameLoaded());
    EXPECT_FALSE(std::filesystem::exists(saveFile));
}

TEST_F(MainSaveTest, RoundTripOfAllFourArrays) {
    auto main = startGame();
    auto grid = shell::SaveRecord::freshGrid();
    grid->at(3).asArray()->put(9, Value(-2));
    auto inventory = Array::filled(103, Value(0));
    inventory->put(0, Value(44));
    main->saveGame(2, shell::ItemStateGrid(grid), std::nullopt, shell::InventoryList(inventory), 14);
    main->saveOtherLevel(1, 3, 9, 2);
    main->record().extraArray()->at(3).asArray()->at(100).asArray()->put(0, Value(Array::of({1, 2})));
    main->progressArray()->put(7, Value(3));
    main->saveToDisk();
    main->saveDataObject()->waitForFlushes();  // written off the frame
    ASSERT_TRUE(std::filesystem::exists(saveFile));

    // A new run reads it back.
    runtime->stage()->removeChild(main);
    SharedObject::resetRegistry();
    auto next = startGame();
    const auto& record = next->record();
    EXPECT_EQ(record.progressArray()->at(2), Value(14));
    EXPECT_EQ(record.progressArray()->at(7), Value(3));
    EXPECT_EQ(record.levelsArray()->at(2).asArray()->at(3).asArray()->at(9), Value(-2));
    EXPECT_EQ(record.levelsArray()->at(1).asArray()->at(3).asArray()->at(9), Value(2));
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(record.inventArray()->at(level).asArray()->at(0), Value(44)) << level;
    auto world = record.extraArray()->at(3).asArray()->at(100).asArray()->at(0).asArray();
    ASSERT_TRUE(world);
    EXPECT_EQ(world->at(1), Value(2));
}

TEST_F(MainSaveTest, BadRecordIsMovedAsideAndTheGameStartsFresh) {
    {
        std::ofstream out(saveFile);
        out << R"({"levelsArray": [1, 2, 3], "extraArray": [], "inventArray": [], "progressArray": [0]})";
    }
    auto main = startGame();
    EXPECT_EQ(main->record().levelsArray()->length(), 10u);
    EXPECT_EQ(main->progressArray()->at(7), Value(0));
    int traced = 0;
    for (const auto& line : trace->lines())
        traced += line.find("levelsArray has 3 levels, not 10") != std::string::npos;
    EXPECT_EQ(traced, 1);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        aside += entry.path() != saveFile && entry.path().filename().string().rfind("QuorvTolvSave4", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_FALSE(std::filesystem::exists(saveFile));
}

// Saves that keep failing (a full disk) are said once, with the reason, until saving works again.
TEST_F(MainSaveTest, FailedSavesAreTracedOnceUntilSavingWorksAgain) {
    auto main = startGame();
    std::filesystem::remove_all(dataDir);
    {
        std::ofstream blocker(dataDir);  // a file where the folder should be
    }
    trace->clear();
    for (int save = 0; save < 25; ++save) {
        main->saveToDisk();
        // The frame only took a copy: the outcome is traced once the write is done.
        main->saveDataObject()->waitForFlushes();
    }
    ASSERT_EQ(trace->lines().size(), 2u);
    EXPECT_NE(trace->lines()[0].find("cannot be created"), std::string::npos) << trace->lines()[0];
    EXPECT_NE(trace->lines()[1].find("save not written (failed)"), std::string::npos) << trace->lines()[1];
    std::filesystem::remove(dataDir);
    main->saveToDisk();
    main->saveDataObject()->waitForFlushes();
    ASSERT_EQ(trace->lines().size(), 3u);
    EXPECT_NE(trace->lines()[2].find("saving works again after 25 failed saves"), std::string::npos)
        << trace->lines()[2];
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

TEST_F(MainSaveTest, ResetWithSaveWritesFreshArraysAtOnce) {
    auto main = startGame();
    main->progressArray()->put(7, Value(3));
    main->resetGame(true);
    ASSERT_TRUE(std::filesystem::exists(saveFile));
    auto stored = SharedObject::getLocal("QuorvTolvSave4")->data()->get("progressArray").asArray();
    EXPECT_EQ(stored->at(7), Value(0));
    EXPECT_EQ(main->progressArray()->at(7), Value(0));
}

// The pause screen's save returns with the file written; the room's is written meanwhile.
TEST_F(MainSaveTest, TheWaitingSaveIsOnDiskWhenItReturns) {
    auto main = startGame();
    main->progressArray()->put(8, Value(4321));
    main->saveToDiskAndWait();
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    auto stored = [&] {
        std::ifstream in(saveFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(stored().find("4321"), std::string::npos);

    main->progressArray()->put(8, Value(4322));
    main->saveToDisk();
    main->saveDataObject()->waitForFlushes();
    EXPECT_NE(stored().find("4322"), std::string::npos);
}
