/*
 * Sets up and tears down each shell test, and gives the helpers tests drive the game with. SetUp
 * ends any earlier session, then builds a runtime, loads the shell library, registers the shell
 * classes, and points saves, the tracker, ads, the browser and the trace at test doubles. TearDown
 * drops the trace and the runtime and deletes the save folder. Frames, touches and child lookups
 * move the game through the stage, and useGameNumText reloads the library from an edited copy of
 * its JSON.
 */
#include "ShellTestKit.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Session.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/net/AdService.h"
#include "platform/net/UrlOpener.h"
#include "platform/storage/SharedObject.h"
#include "shell/ShellClasses.h"
#include "shell/ShellSettings.h"
#include "shell/TracingTracker.h"

namespace shelltest {

void ShellTest::SetUp() {
    // A fresh session: nothing an earlier test left (registries, library, engines, sounds) remains.
    platform::Session::current().end();
    runtime = std::make_unique<platform::Runtime>();
    auto& library = platform::SymbolLibrary::current();
    ASSERT_TRUE(library.loadFile(std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library" / "shell.json").ok);
    shell::registerShellClasses(platform::ClassRegistry::current());
    // The folder name joins the process id and the test name, so parallel runs and successive
    // tests do not share a save.
    dataDir = std::filesystem::temp_directory_path() /
              ("shell-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier run with the same name left, then makes the folder empty.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    saveFile = dataDir / "QuorvTolvSave4.json";
    platform::SharedObject::setDataDirectory(dataDir);
    shell::Tracker::setFactory(shell::TracingTracker::factory());
    ads = std::make_shared<platform::FakeAdBackend>();
    // The fake ad backend reports no support unless a test turns it on.
    ads->supported = false;
    platform::AdService::setBackend(ads);
    browser = std::make_shared<platform::RecordingUrlOpener>();
    platform::setUrlOpener(browser);
    trace = std::make_unique<platform::TraceCapture>();
}

void ShellTest::TearDown() {
    trace.reset();
    // Ends the session: sounds, tweens, timers, stored objects, registries, the library and the
    // shell's installed settings, tracker factory and loading script go.
    runtime.reset();
    std::filesystem::remove_all(dataDir);
}

std::shared_ptr<shell::Main> ShellTest::makeMain() {
    // dynamic_pointer_cast gives null if the registry's object is not a shell::Main.
    auto main = std::dynamic_pointer_cast<shell::Main>(platform::ClassRegistry::current().create("Main"));
    runtime->stage()->addChild(main);
    return main;
}

std::shared_ptr<shell::Main> ShellTest::startGame() {
    auto main = makeMain();
    // Two frames let the preloader show its button, and the tap continues. Then 52 frames plus 0.6
    // s, which is 36 frames at 60 a second, let the start screen come up and fade in.
    frames(2);
    tap(child(main, "preloader/continueButton"));
    frames(52);
    seconds(0.6);
    return main;
}

void ShellTest::tap(double x, double y) {
    // Press and release happen in the same frame, then one frame runs so the touch is handled.
    runtime->down(x, y);
    runtime->up(x, y);
    frames(1);
}

void ShellTest::tap(const platform::DisplayObjectRef& object) {
    ASSERT_TRUE(object);
    double x = 0, y = 0;
    // Takes the object's local origin, turned into stage coordinates.
    object->localToGlobal(0, 0, x, y);
    tap(x, y);
}

platform::DisplayObjectRef ShellTest::child(const platform::DisplayObjectRef& root,
                                            const std::string& path) const {
    platform::DisplayObjectRef node = root;
    std::size_t start = 0;
    // Takes one path segment per loop: "box/button" finds "box" in root, then "button" in it. A
    // missing node or one that is not a container ends the walk with null.
    while (node && start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto* container = dynamic_cast<platform::DisplayObjectContainer*>(node.get());
        node = container ? container->getChildByName(name) : nullptr;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}

void ShellTest::useGameNumText(const char* text) {
    // Reads the library file from disk rather than the loaded library, so each call edits the
    // file's own text.
    std::ifstream in(std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library" / "shell.json");
    auto json = nlohmann::json::parse(in);
    auto& children = json["symbols"]["Main"]["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        // Only the first child named gameNum is changed or erased. The break also keeps the loop
        // from using the erased iterator.
        if ((*it)["name"] != "gameNum") continue;
        if (text)
            (*it)["text"] = text;
        else
            children.erase(it);
        break;
    }
    auto& library = platform::SymbolLibrary::current();
    // Clears the library before loading, so its symbols come only from the edited text.
    library.clear();
    ASSERT_TRUE(library.loadText(json.dump(), "shell.json (test)").ok);
}

int ShellTest::countLines(const std::string& text) const {
    int n = 0;
    // Counts exact matches only, not lines that merely contain the text.
    for (const auto& line : trace->lines())
        if (line == text) ++n;
    return n;
}

}  // namespace shelltest
