/*
 * Builds and tears down the RoomFx fixture. SetUp ends any earlier session, starts a Runtime,
 * loads the "shell" and "roomfx" library files, registers the room fx classes, captures the trace,
 * puts a FakeRoomHost's engine on the stage and makes RoomFx for that host. TearDown frees these
 * in reverse order, with the runtime last because freeing it ends the session.
 */
#include "RoomFxTestKit.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Session.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/time/ScriptedRandom.h"
#include "room/RoomFxClasses.h"

namespace roomtest {

void RoomFxTest::SetUp() {
    // A fresh session: nothing an earlier test left (registries, library, engines, sounds) remains.
    platform::Session::current().end();
    runtime = std::make_unique<platform::Runtime>();
    auto& library = platform::SymbolLibrary::current();
    const auto folder = std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library";
    // Either file failing to load stops the test here, before any class is registered.
    ASSERT_TRUE(library.loadFile(folder / "shell.json").ok);
    ASSERT_TRUE(library.loadFile(folder / "roomfx.json").ok);
    room::registerRoomFxClasses(platform::ClassRegistry::current());
    trace = std::make_unique<platform::TraceCapture>();
    host = std::make_shared<FakeRoomHost>();
    runtime->stage()->addChild(host->engine);
    fx = std::make_unique<room::RoomFx>(host);
}

void RoomFxTest::TearDown() {
    // RoomFx is removed and freed before the host it was made for.
    if (fx) fx->remove();
    fx.reset();
    // A lock timer started on the host is stopped before the host is released.
    if (host && host->lockTimer) host->lockTimer->stop();
    host.reset();
    trace.reset();
    // Ends the session: sounds, tweens, timers, registries, the library and the random source go.
    runtime.reset();
}

void RoomFxTest::scriptRandom(std::vector<double> numbers) {
    // The scripted source replaces the process random source for the rest of the session.
    platform::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::move(numbers)));
}

int RoomFxTest::countLines(const std::string& text) const {
    const auto& lines = trace->lines();
    // Counts only whole lines equal to `text`, not lines that contain it.
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace roomtest
