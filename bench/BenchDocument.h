/*
 * Serves both as a clip the stage can hold and as the shell's document. Only saveGame and
 * progressArray reach the in-memory record; screen, menu, disk, reset and tracking calls do
 * nothing, and the pointer is read from Stage's static position, which benchmarks set with
 * Stage::setPointer.
 */
#pragma once

// The document a room benchmark opens its level in: it keeps the save record in memory and does
// nothing else a screen would (no screens, menus or tracking).

#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"

class BenchDocument : public platform::MovieClip, public shell::Document {
public:
    BenchDocument() { record.reset(-1); }
    void openScreen(int, int, bool) override {}
    void openMenu(int, int) override {}
    void closeMenu() override {}
    void saveGame(int level, const std::optional<shell::ItemStateGrid>& items,
                  const std::optional<shell::WorldStateGrid>& world,
                  const std::optional<shell::InventoryList>& inventory, int lastView) override {
        // A view that is empty, or holds no array, is passed on as kUnchanged instead of an array.
        auto part = [](const auto& view) {
            return view && view->array() ? platform::Value(view->array()) : platform::Value(kUnchanged);
        };
        // 6 is the same game ID that gameID() returns.
        record.saveGame(6, level, part(items), part(world), part(inventory), lastView);
    }
    void saveOtherLevel(int, int, int, int) override {}
    void resetGame(bool, int) override {}
    void saveToDisk() override {}
    platform::ArrayRef progressArray() const override { return record.progressArray(); }
    int gameID() const override { return 6; }
    int onMobile() const override { return 2; }
    bool high_performance() const override { return false; }
    void set_high_performance(bool) override {}
    double mouseX() const override { return platform::Stage::pointerX(); }
    double mouseY() const override { return platform::Stage::pointerY(); }
    using MovieClip::removeChild;
    // The using declaration above keeps MovieClip's other removeChild overloads visible, since
    // declaring this override would hide them; the body forwards to the clip's own removal.
    platform::DisplayObjectRef removeChild(const platform::DisplayObject* child) override {
        return MovieClip::removeChild(child);
    }
    void trackThis(int, const std::string&, int) override {}
    shell::SaveRecord record;
};
