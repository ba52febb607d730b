// The game in its window never waits for the room's saves: with the storage thread held inside the
// write of a save made in the room, the window's frames go on, and the save lands once released.
// The game starts through the executable's own command (HeadlessCommand), as a player starts it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../platform/TempDirectory.h"
#include "HeadlessCommand.h"
#include "OffscreenDrivers.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/AtomicFile.h"

namespace {

// Holds every write that reaches its rename while holding is on, until released. Shared with the
// writing thread, which may still be leaving the hook when the test is over.
struct HeldWrites {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    int held = 0;         // writes that entered the hook while holding
    bool inside = false;  // one of them waits there now
    // Only against a frame loop that waits for the write (the fault): it then goes on after this.
    bool gaveUp = false;
};

class WriteHold {
public:
    WriteHold() : state_(std::make_shared<HeldWrites>()) {
        platform::setAtomicWriteHook([state = state_](const std::filesystem::path&) {
            std::unique_lock lock(state->mutex);
            if (!state->holding) return true;
            ++state->held;
            state->inside = true;
            if (!state->changed.wait_for(lock, std::chrono::seconds(60), [&] { return state->released; }))
                state->gaveUp = true;
            state->inside = false;
            return true;
        });
    }
    ~WriteHold() {
        release();
        platform::setAtomicWriteHook(nullptr);
    }
    void hold() {
        std::lock_guard lock(state_->mutex);
        state_->holding = true;
    }
    // True while a write waits in the hook.
    bool holdingOne() {
        std::lock_guard lock(state_->mutex);
        return state_->inside;
    }
    // Lets the held write go on; later writes are not held.
    void release() {
        std::lock_guard lock(state_->mutex);
        state_->holding = false;
        state_->released = true;
        state_->changed.notify_all();
    }
    int held() {
        std::lock_guard lock(state_->mutex);
        return state_->held;
    }
    bool gaveUp() {
        std::lock_guard lock(state_->mutex);
        return state_->gaveUp;
    }

private:
    std::shared_ptr<HeldWrites> state_;
};

void tap(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(WindowSaveTest, FramesGoOnWhileTheRoomsSaveIsWritten) {
    useOffscreenDrivers();
    TempDirectory data;
    WriteHold writes;

    // Frames the window runs while the room's save is held on the storage thread.
    constexpr int kFramesWhileHeld = 30;
    // Turns in the room before giving up on a save (the room saves at the twelfth view at the latest).
    constexpr int kMostTurns = 16;
    constexpr int kEnterRoom = 300;
    constexpr int kFramesPerTurn = 80;
    int frame = 0, turns = 0, framesWhileHeld = 0, quitAt = 0;
    bool noSave = false;
    HeadlessCommand command;
    command.beforeDocument = [&](platform::Runtime& runtime) {
        runtime.onTimers.push_back([&] {
            ++frame;
            // Into level 1 from the start screen, as a player taps (the room opens at wall 3).
            if (frame == 5) tap(400, 400);
            if (frame == 110) tap(400, 300);
            if (frame == 190) tap(200, 240);
            if (quitAt) return;
            if (frame == kEnterRoom) writes.hold();  // saves made from here on are held
            if (writes.gaveUp()) quitAt = frame;
            if (writes.holdingOne()) {
                if (++framesWhileHeld == kFramesWhileHeld) {
                    writes.release();
                    quitAt = frame + 10;
                }
                return;
            }
            // Turn right until the room saves: the first turn collects the scissors on wall 4.
            if (frame >= kEnterRoom && (frame - kEnterRoom) % kFramesPerTurn == 0) {
                if (turns++ == kMostTurns) {
                    noSave = true;
                    quitAt = frame;
                } else {
                    tap(675, 240);
                }
            }
        });
        runtime.onTimers.push_back([&] {
            if (quitAt && frame >= quitAt) quit();
        });
    };
    CLI::App app;
    command.addOptions(app);
    const std::string dataDir = data.path().string();
    // The frame limit only ends a run that went wrong; the test quits the window itself.
    std::vector<const char*> argv = {"quorvtolv", "--frames",   "20000",         "--seed",
                                     "1",         "--data-dir", dataDir.c_str(), "--fake-tracker"};
    app.parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.run(), 0);

    ASSERT_FALSE(noSave) << "no save in " << kMostTurns << " turns";
    EXPECT_EQ(writes.held(), 1);
    EXPECT_FALSE(writes.gaveUp()) << "the frames waited for the held write";
    EXPECT_EQ(framesWhileHeld, kFramesWhileHeld);
    // Released, the held save was written (the end of the session waits for it).
    const std::string save = platform::readWholeFile(data.path() / "QuorvTolvSave4.json").content;
    EXPECT_NE(save.find("\"levelsArray\""), std::string::npos);
}
