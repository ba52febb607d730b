/*
 * Builds the fixture that every world test shares. The library files are read once per process,
 * and each test's fresh session gets that reading plus the shell, room and world classes
 * registered by name. A trace capture is also started. `openLevel` puts a new test document on the
 * stage and opens a room engine for a level; the other helpers read that engine's item array, its
 * stored item states, its world-state grid, its inventory and the session's sound log. `TearDown`
 * removes the engine while the document and runtime still exist, and only then drops them.
 */
#include "WorldTestKit.h"

#include <filesystem>
#include <string>
#include <vector>

#include "GridCells.h"
#include "OpenRoom.h"
#include "SharedLibraryReading.h"
#include "platform/core/Session.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/sound/SoundMixer.h"
#include "room/RoomClasses.h"
#include "shell/ShellClasses.h"
#include "shell/WorldStateGrid.h"
#include "worlds/WorldClasses.h"

namespace worldtest {

namespace {

// Every file in the asset library folder is read except `platform_test.json`, and the worlds'
// `test_objects.json` is appended last, so the test symbols are added after the library's own.
std::vector<std::filesystem::path> libraryFiles() {
    // The stand-in library and the test symbols.
    const auto assets = std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(assets))
        if (entry.path().filename() != "platform_test.json") files.push_back(entry.path());
    files.push_back(std::filesystem::path(WORLDS_TEST_DIR) / "test_objects.json");
    return files;
}

// A function-local static, so the files are read on the first call only and the same reading is
// shared by all later tests; each `SetUp` adds it to its own new session.
const roomtest::SharedLibraryReading& sharedReading() {
    static const roomtest::SharedLibraryReading reading(libraryFiles());
    return reading;
}

}  // namespace

// The session is ended before the new runtime is made. `ASSERT_TRUE` in this void method returns
// from `SetUp` when the library cannot be added, so no classes are registered and no trace capture
// is started for that test.
void WorldTest::SetUp() {
    // A fresh session: nothing an earlier test left (registries, library, engines, sounds) remains.
    platform::Session::current().end();
    runtime = std::make_unique<platform::Runtime>();
    ASSERT_TRUE(sharedReading().addToSession());
    auto& registry = platform::ClassRegistry::current();
    shell::registerShellClasses(registry);
    room::registerRoomClasses(registry);
    worlds::registerWorldClasses(registry);
    trace = std::make_unique<platform::TraceCapture>();
}

// The engine is removed while its document and runtime are still alive. Then the references are
// dropped in the order engine, document, trace, runtime, so the runtime outlives everything that
// was on its stage.
void WorldTest::TearDown() {
    if (engine) engine->remove();
    engine = nullptr;
    doc = nullptr;
    trace.reset();
    runtime.reset();
}

// The progress entry at index `level` holds the view to open at (0 meaning a first visit). The
// document is on the stage before `openRoom` runs, so the room is built inside a staged document.
room::DolmTestRef WorldTest::openLevel(int level, int view) {
    doc = std::make_shared<roomtest::TestDocument>();
    doc->record.progressArray()->put(level, platform::Value(view));
    runtime->stage()->addChild(doc);
    engine = roomtest::openRoom(doc, level);
    return engine;
}

void WorldTest::show(int view) {
    engine->makePos(view, -1, -1, true);
}

std::shared_ptr<worlds::wereld6> WorldTest::world() const {
    return std::dynamic_pointer_cast<worlds::wereld6>(engine ? engine->wereld() : nullptr);
}

// Gives null for no engine, a negative `n` or an `n` past the item array, so tests may ask for any
// index; empty slots of the array come back as null too.
platform::MovieClipRef WorldTest::item(int n) const {
    if (!engine || n < 0 || static_cast<std::size_t>(n) >= engine->itemArray().size()) return nullptr;
    return engine->itemArray()[static_cast<std::size_t>(n)];
}

// `ASSERT_TRUE` here only returns from this helper, so a test calling it with null goes on with
// the pointer where it was.
void WorldTest::pointAt(const platform::DisplayObjectRef& object) {
    ASSERT_TRUE(object);
    double x = 0, y = 0;
    object->localToGlobal(0, 0, x, y);
    platform::Stage::setPointer(x, y);
}

double WorldTest::state(int view, int item) const {
    return roomtest::grid::read(engine->setItemArray(), view, item);
}

double WorldTest::worldCell(int view, int index) const {
    return shell::WorldStateGrid(engine->worldInfoArray()).at(view, index);
}

// Story progress lives in the same progress array as the level views, in entry 7, so `setStory`
// must not be given a level number's slot.
void WorldTest::setStory(int progress) {
    doc->record.progressArray()->put(7, platform::Value(progress));
}

}  // namespace worldtest

namespace worldtest {

// Counts the log entries named with the `MC` suffix, so for example `played("duck")` counts plays
// of `duckMC`; only entries since the last clear are seen.
int WorldTest::played(const std::string& sound) const {
    return static_cast<int>(platform::SoundMixer::current().log().byName(sound + "MC").size());
}

void WorldTest::clearSounds() {
    platform::SoundMixer::current().log().clear();
}

// Gives null when the symbol does not create a `MovieClip`. The clip is stopped, so it keeps its
// first frame, and its `num` is set before it joins the world.
platform::MovieClipRef WorldTest::addToWorld(const std::string& symbol, int num) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::ClassRegistry::current().createDisplayObject(symbol));
    if (!clip) return nullptr;
    clip->stop();
    clip->set("num", platform::Value(num));
    world()->addChild(clip);
    return clip;
}

// Only numeric slots above 0 are taken, so empty (0) slots and non-numbers are skipped and the
// order of the strip is kept.
std::vector<int> WorldTest::inventory() const {
    std::vector<int> items;
    if (!engine || !engine->inventNumArray()) return items;
    for (const auto& v : engine->inventNumArray()->items())
        if (v.isNumber() && v.asNumber() > 0) items.push_back(static_cast<int>(v.asNumber()));
    return items;
}

}  // namespace worldtest
