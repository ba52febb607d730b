/*
 * Acts as the shell document for room tests. Each requested screen is recorded as "screen level"
 * text, calls to saveGame and saveToDisk are counted, and a real SaveRecord is kept so saved views
 * and item states can be read back. Because it is also a MovieClip, it can sit on the stage and
 * hold the engine.
 */
#pragma once
// A document for the room engine's tests: the save record in memory, and a record of the screen
// changes, saves and disk writes the engine asks for.

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"

namespace roomtest {

class TestDocument : public platform::MovieClip, public shell::Document {
public:
    TestDocument() { record.reset(-1); }

    void openScreen(int screen, int level = -1, bool = false) override {
        // Each call adds one entry, such as "3 1" for screen 3 at level 1. The third argument is
        // ignored.
        screens.push_back(std::to_string(screen) + " " + std::to_string(level));
    }
    void openMenu(int, int = -1) override {}
    void closeMenu() override {}
    void saveGame(int level, const std::optional<shell::ItemStateGrid>& items,
                  const std::optional<shell::WorldStateGrid>& world,
                  const std::optional<shell::InventoryList>& inventory, int lastView) override {
        ++saveGames;
        // An absent view, or one without a backing array, is passed to the record as kUnchanged
        // rather than as an empty value.
        auto part = [](const auto& view) {
            return view && view->array() ? platform::Value(view->array()) : platform::Value(kUnchanged);
        };
        // The save is stored under gameNumber, which a test can change before opening a room.
        record.saveGame(gameNumber, level, part(items), part(world), part(inventory), lastView);
    }
    void saveOtherLevel(int level, int view, int item, int state) override {
        record.saveOtherLevel(level, view, item, state);
    }
    void resetGame(bool = false, int = -1) override {}
    void saveToDisk() override { ++diskSaves; }
    platform::ArrayRef progressArray() const override { return record.progressArray(); }
    int gameID() const override { return gameNumber; }
    // This returns the platform field, which is 2 unless a test sets it.
    int onMobile() const override { return platform; }
    bool high_performance() const override { return highPerformance; }
    void set_high_performance(bool on) override { highPerformance = on; }
    double mouseX() const override { return platform::Stage::pointerX(); }
    double mouseY() const override { return platform::Stage::pointerY(); }
    using MovieClip::removeChild;
    // The using declaration above keeps MovieClip's other removeChild overloads visible, since
    // this override would otherwise hide them. The override itself sends the call to the clip's
    // own child list.
    platform::DisplayObjectRef removeChild(const platform::DisplayObject* child) override {
        return MovieClip::removeChild(child);
    }
    void trackThis(int, const std::string&, int = 0) override {}

    shell::SaveRecord record;
    int gameNumber = 6;
    int platform = 2;
    bool highPerformance = false;
    // These counters only grow. Tests compare them against the number of builds or scheduled disk
    // saves.
    int saveGames = 0;
    int diskSaves = 0;
    std::vector<std::string> screens;
};

}  // namespace roomtest
