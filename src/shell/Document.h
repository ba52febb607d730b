#pragma once
// What the room engine and the worlds use of the document: screen changes, the save record, the
// story progress, the platform and performance switches, the pointer and the tracking hook.
// `Main` implements it; the engine receives it as the last constructor argument.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/value/Array.h"
#include "shell/InventoryList.h"
#include "shell/ItemStateGrid.h"
#include "shell/WorldStateGrid.h"

namespace shell {

class Document {
public:
    // Screen numbers of openScreen.
    static constexpr int kStartScreen = 0;
    static constexpr int kRoomScreen = 2;
    static constexpr int kPauseScreen = 3;
    static constexpr int kWorldSelect = 6;
    static constexpr int kEndScreen = 9;

    // saveGame's "leave this part unchanged" for the last view.
    static constexpr int kUnchanged = -1;

    virtual ~Document() = default;

    // Fades to black, replaces the screen and fades back; dropped while a change is in progress.
    virtual void openScreen(int screen, int level = -1, bool unread = false) = 0;
    // Pop-ups over the current screen: 1 reset confirmation, 2 info.
    virtual void openMenu(int menu, int second = -1) = 0;
    virtual void closeMenu() = 0;

    // The save record in memory: a level's grids and inventory (stored by reference; nullopt
    // leaves a part unchanged) and its last view (kUnchanged leaves it).
    //   document.saveGame(level, items, std::nullopt, std::nullopt, view);
    virtual void saveGame(int level, const std::optional<ItemStateGrid>& items,
                          const std::optional<WorldStateGrid>& world,
                          const std::optional<InventoryList>& inventory, int lastView) = 0;
    // Sets one item state of a level that is not on show.
    virtual void saveOtherLevel(int level, int view, int item, int state) = 0;
    virtual void resetGame(bool save = false, int level = -1) = 0;
    // Writes the save record; the frame only takes a copy of it, the disk is written meanwhile.
    virtual void saveToDisk() = 0;
    // As saveToDisk, and returns once the save is on disk: the pause screen's save, after which
    // the player may well leave the game.
    virtual void saveToDiskAndWait() { saveToDisk(); }
    // Ten numbers; entry 7 is the story progress. Read and written in place.
    virtual platform::ArrayRef progressArray() const = 0;

    virtual int gameID() const = 0;
    virtual int onMobile() const = 0;
    virtual bool high_performance() const = 0;
    virtual void set_high_performance(bool on) = 0;

    // The pointer in the document's coordinates (the stage's).
    virtual double mouseX() const = 0;
    virtual double mouseY() const = 0;
    // Takes a screen (the room engine) off the document.
    virtual platform::DisplayObjectRef removeChild(const platform::DisplayObject* child) = 0;

    // 0: page view of `name`; 1: event named `name` with the platform code and `value`.
    virtual void trackThis(int kind, const std::string& name, int value = 0) = 0;
};

}  // namespace shell
