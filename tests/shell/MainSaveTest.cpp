// The document's save record on disk: first start, flush, round trip, bad records, failures.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "ShellTestKit.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJsonWriter.h"
#include "shell/InventoryList.h"
#include "shell/ItemStateGrid.h"
#include "shell/SaveRecord.h"
#include "shell/WorldStateGrid.h"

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
    shell::ItemStateGrid(grid).set(3, 9, -2);
    auto inventory = Array::filled(103, Value(0));
    inventory->put(0, Value(44));
    main->saveGame(2, shell::ItemStateGrid(grid), std::nullopt, shell::InventoryList(inventory), 14);
    main->saveOtherLevel(1, 3, 9, 2);
    shell::WorldStateGrid(main->record().extraArray()->at(3).asArray())
        .setValue(100, 0, Value(Array::of({1, 2})));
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

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The file is what a record of separate rows of zeros writes, byte for byte: the views that share
// one row of zeros (a fresh grid, a save read back) store each view as a list of its own.
TEST_F(MainSaveTest, TheSaveFileIsTheRecordOfSeparateRows) {
    auto separate = std::make_shared<Object>();
    auto grids = [] {
        auto levels = std::make_shared<Array>();
        for (int level = 0; level < 10; ++level) {
            auto rows = std::make_shared<Array>();
            for (int view = 0; view < 140; ++view) rows->push(Array::filled(106, Value(0)));
            levels->push(rows);
        }
        return levels;
    };
    separate->set("levelsArray", grids());
    separate->set("extraArray", grids());
    auto invent = std::make_shared<Array>();
    for (int level = 0; level < 10; ++level) invent->push(Array::filled(103, Value(0)));
    separate->set("inventArray", invent);
    separate->set("progressArray", Array::filled(10, Value(0)));
    auto put = [&](const char* key, int level, int view, int item, const Value& v) {
        separate->get(key).asArray()->at(level).asArray()->at(view).asArray()->put(item, v);
    };

    auto main = startGame();
    main->saveOtherLevel(1, 3, 9, 2);
    put("levelsArray", 1, 3, 9, Value(2));
    shell::WorldStateGrid(main->record().extraArray()->at(2).asArray())
        .setValue(100, 0, Value(Array::of({1, 2})));
    put("extraArray", 2, 100, 0, Value(Array::of({1, 2})));
    main->progressArray()->put(7, Value(1));
    separate->get("progressArray").asArray()->put(7, Value(1));
    main->saveToDiskAndWait();
    const std::string expected = writeValueJson(*separate).text;
    EXPECT_TRUE(fileText(saveFile) == expected) << "the first save differs";

    // Read back at the next start and written again unchanged.
    runtime->stage()->removeChild(main);
    SharedObject::resetRegistry();
    auto next = startGame();
    next->saveToDiskAndWait();
    EXPECT_TRUE(fileText(saveFile) == expected) << "the save read back and written again differs";
}

namespace {

// What `main` keeps of a played save: the story step, an item state, the inventory.
struct Progress {
    double story;
    int itemState, slot;
};
Progress progressOf(const shell::SaveRecord& record) {
    return {record.progressArray()->at(7).toNumber(),
            shell::ItemStateGrid(record.levelsArray()->at(1).asArray()).at(3, 9),
            shell::InventoryList(record.inventArray()->at(1).asArray()).at(0)};
}

}  // namespace

// A save asked for during the preloader reads the record instead of writing; the reset at the
// preloader's end must not then replace what it read with a fresh record, whichever call asked and
// however often.
TEST_F(MainSaveTest, ASaveAskedForDuringThePreloaderKeepsTheSave) {
    {
        auto first = startGame();
        first->progressArray()->put(7, Value(3));
        first->saveOtherLevel(1, 3, 9, 2);
        auto inventory = Array::filled(103, Value(0));
        inventory->put(0, Value(44));
        first->saveGame(1, std::nullopt, std::nullopt, shell::InventoryList(inventory), -1);
        first->saveToDiskAndWait();
        runtime->stage()->removeChild(first);
        SharedObject::resetRegistry();
    }
    const std::string saved = fileText(saveFile);
    struct Case {
        const char* name;
        std::function<void(Main&)> ask;
        bool everyFrame;
    } cases[] = {
        {"a save", [](Main& m) { m.saveToDisk(); }, false},
        {"a reset that saves", [](Main& m) { m.resetGame(true); }, false},
        {"a save every frame", [](Main& m) { m.saveToDisk(); }, true},
    };
    for (const auto& c : cases) {
        auto main = makeMain();
        c.ask(*main);
        frames(2);
        tap(child(main, "preloader/continueButton"));
        for (int frame = 0; frame < 52; ++frame) {
            if (c.everyFrame) c.ask(*main);
            frames(1);
        }
        ASSERT_EQ(main->currentFrame(), 3) << c.name << ": the preloader has not ended";
        const Progress kept = progressOf(main->record());
        EXPECT_EQ(kept.story, 3) << c.name;
        EXPECT_EQ(kept.itemState, 2) << c.name;
        EXPECT_EQ(kept.slot, 44) << c.name;
        main->saveToDiskAndWait();
        EXPECT_TRUE(fileText(saveFile) == saved) << c.name << ": the file written differs from the save read";
        runtime->stage()->removeChild(main);
        SharedObject::resetRegistry();
    }
}

// Without a save on disk, a save asked for during the preloader leaves a whole fresh record.
TEST_F(MainSaveTest, ASaveAskedForDuringThePreloaderOfAFirstRunStartsFresh) {
    auto main = makeMain();
    main->saveToDisk();
    EXPECT_TRUE(main->gameLoaded());
    frames(2);
    tap(child(main, "preloader/continueButton"));
    frames(52);
    ASSERT_TRUE(main->record().complete());
    main->saveOtherLevel(1, 3, 9, 2);
    main->saveToDiskAndWait();
    auto stored = SharedObject::getLocal("QuorvTolvSave4")->data();
    EXPECT_EQ(stored->get("levelsArray").asArray()->length(), 10u);
    EXPECT_EQ(stored->get("extraArray").asArray()->at(9).asArray()->length(), 140u);
}

// A save within the file's bound whose record the game would write back longer than a save may
// be (numbers stored in a shorter form than the game writes them) is refused at reading, with the
// reason, and moved aside; the game starts fresh and its saves are written.
TEST_F(MainSaveTest, ASaveTooLargeToWriteBackIsRefusedAtReading) {
    {
        // 840 world rows of 1,024 numbers "1e9": 3.4 MB read, 9.5 MB as the game writes them.
        std::string rows;
        std::string big = "[1e9";
        for (int i = 1; i < 1024; ++i) big += ",1e9";
        big += "]";
        std::string zeros = "[0";
        for (int i = 1; i < 106; ++i) zeros += ",0";
        zeros += "]";
        auto grid = [&](const std::string& row) {
            std::string g = "[" + row;
            for (int view = 1; view < 140; ++view) g += "," + row;
            return g + "]";
        };
        auto levels = [&](int bigLevels) {
            std::string l = "[";
            for (int level = 0; level < 10; ++level)
                l += (level ? "," : "") + grid(level < bigLevels ? big : zeros);
            return l + "]";
        };
        std::string invent = "[";
        for (int level = 0; level < 10; ++level) invent += std::string(level ? "," : "") + "[0]";
        invent += "]";
        std::ofstream(saveFile) << "{\"levelsArray\":" << levels(0) << ",\"extraArray\":" << levels(6)
                                << ",\"inventArray\":" << invent
                                << ",\"progressArray\":[0,0,0,0,0,0,0,3,0,0]}";
    }
    ASSERT_LT(std::filesystem::file_size(saveFile), 8u << 20);
    auto main = startGame();
    EXPECT_EQ(main->progressArray()->at(7), Value(0));
    auto traced = [&](const std::string& text) {
        int n = 0;
        for (const auto& line : trace->lines()) n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(traced("save record unusable: takes 9883046 bytes as the game writes it, more than the 6 MiB a "
                     "save may hold; moved aside"),
              1);
    main->progressArray()->put(7, Value(1));
    main->saveToDiskAndWait();
    EXPECT_EQ(traced("not written"), 0);
    auto stored = SharedObject::getLocal("QuorvTolvSave4")->data();
    EXPECT_EQ(stored->get("progressArray").asArray()->at(7), Value(1));
    EXPECT_NE(fileText(saveFile).find("\"progressArray\":[0,0,0,0,0,0,0,1,0,0]"), std::string::npos);
}
