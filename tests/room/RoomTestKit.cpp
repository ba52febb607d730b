/*
 * Supports RoomTest. The library files and the test world are read once per process and added to
 * each new session. SetUp registers the shell and room classes and ScriptedWorld under both world
 * names, and clears the ScriptedWorld record. openLevel makes a TestDocument whose ENTER_FRAME
 * listener drives engine->update(), then opens the room on it. The input helpers post pointer
 * events and run one frame, so each one is seen in a whole frame.
 */
#include "RoomTestKit.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GridCells.h"
#include "OpenRoom.h"
#include "ScriptedWorld.h"
#include "SharedLibraryReading.h"
#include "platform/core/Session.h"
#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "room/RoomClasses.h"
#include "shell/ShellClasses.h"

namespace roomtest {

namespace {

const SharedLibraryReading& sharedReading() {
    // The shell's and the room's stand-in symbols and the test world.
    const auto assets = std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library";
    // The function-local static reads the four files only on the first call; each SetUp still adds
    // the reading to its new session, because ending a session drops the library.
    static const SharedLibraryReading reading({assets / "shell.json", assets / "room.json",
                                               assets / "roomfx.json",
                                               std::filesystem::path(ROOM_TEST_DIR) / "test_world.json"});
    return reading;
}

}  // namespace

void RoomTest::SetUp() {
    // A fresh session: nothing an earlier test left (registries, library, engines, sounds) remains.
    platform::Session::current().end();
    runtime = std::make_unique<platform::Runtime>();
    ASSERT_TRUE(sharedReading().addToSession());
    auto& registry = platform::ClassRegistry::current();
    shell::registerShellClasses(registry);
    room::registerRoomClasses(registry);
    // Both symbols map to ScriptedWorld, so every world the engine asks for under either name
    // records into the same static calls.
    registry.registerClass<ScriptedWorld>("wereld6");
    registry.registerClass<ScriptedWorld>("wereld6_2");
    ScriptedWorld::reset();
    trace = std::make_unique<platform::TraceCapture>();
}

void RoomTest::TearDown() {
    if (engine) engine->remove();
    engine = nullptr;
    doc = nullptr;
    ScriptedWorld::reset();
    trace.reset();
    // Ends the session: sounds, tweens, timers, registries and the library go.
    runtime.reset();
}

room::DolmTestRef RoomTest::openLevel(int level, int lastView) {
    doc = std::make_shared<TestDocument>();
    // The level's progress entry holds the last view, so 0 opens a first visit.
    doc->record.progressArray()->put(level, platform::Value(lastView));
    runtime->stage()->addChild(doc);
    // The document steps its current screen every frame.
    doc->addEventListener(platform::Event::ENTER_FRAME, platform::Function::make([this] {
                              // The listener captures the fixture and checks engine on every
                              // frame, because engine is still null while openRoom runs and is
                              // cleared in TearDown.
                              if (engine) engine->update();
                          }));
    engine = roomtest::openRoom(doc, level);
    return engine;
}

void RoomTest::press(double x, double y) {
    runtime->down(x, y);
    frames(1);
}

void RoomTest::release(double x, double y) {
    runtime->up(x, y);
    frames(1);
}

void RoomTest::tap(double x, double y) {
    runtime->down(x, y);
    runtime->up(x, y);
    // The press and the release go in before the single frame, so both reach the engine in the
    // same frame.
    frames(1);
}

void RoomTest::stagePoint(const platform::DisplayObjectRef& object, double& x, double& y) const {
    // Converts the object's local origin (0, 0) into stage coordinates, which the tap helpers then
    // use.
    object->localToGlobal(0, 0, x, y);
}

void RoomTest::tap(const platform::DisplayObjectRef& object) {
    ASSERT_TRUE(object);
    double x = 0, y = 0;
    stagePoint(object, x, y);
    tap(x, y);
}

platform::MovieClipRef RoomTest::plane(const char* name) const {
    // dynamic_pointer_cast yields null when no child has this name or when the child is not a
    // MovieClip.
    return std::dynamic_pointer_cast<platform::MovieClip>(engine->walls()->getChildByName(name));
}

double RoomTest::cell(int view, int item) const {
    // Reads the engine's item grid, as changed by setFrame and pick-ups, for the given view and
    // item.
    return roomtest::grid::read(engine->setItemArray(), view, item);
}

}  // namespace roomtest
