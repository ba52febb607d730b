// Two runs of the whole game in one process, one after the other, must trace alike: nothing the
// first run leaves behind (the parts of its session, state kept by the layers) may change the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/RenderWalk.h"
#include "platform/library/ClassRegistry.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/sound/SoundMixer.h"
#include "platform/system/ExitHooks.h"
#include "platform/value/Value.h"
#include "room/RoomClasses.h"
#include "shell/Document.h"
#include "shell/DocumentCommand.h"
#include "shell/ShellClasses.h"
#include "shell/TracingTracker.h"
#include "tween/Tween.h"
#include "tween/TweenPlus.h"
#include "worlds/WorldClasses.h"

namespace {

namespace fs = std::filesystem;

// One run as the executable makes it: the classes of every layer, the tracing tracker, the library
// folder, a fixed seed, a fresh data folder and an input script of the first world's kitchen.
std::vector<std::string> playOnce(const fs::path& dataDir) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    platform::HeadlessOptions options;
    options.frames = 980;
    options.inputFile =
        (fs::path(WORLDS_TEST_DIR) / ".." / "scenarios" / "level1_fire_gold" / "input.txt").string();
    options.seed = 7;
    options.dataDir = dataDir.string();
    options.libraryDir = (fs::path(QUORVTOLV_ASSET_DIR) / "library").string();
    platform::HeadlessRunner runner(options);
    auto& registry = platform::ClassRegistry::current();
    shell::registerShellClasses(registry);
    room::registerRoomClasses(registry);
    worlds::registerWorldClasses(registry);
    shell::Tracker::setFactory(shell::TracingTracker::factory());
    std::shared_ptr<shell::Document> document;
    runner.onStart = [&](platform::Runtime& runtime) {
        auto made = registry.createDisplayObject("Main");
        document = std::dynamic_pointer_cast<shell::Document>(made);
        if (made) runtime.stage()->addChild(made);
    };
    runner.onCall = [&](platform::Runtime&, const std::vector<std::string>& words) {
        if (document) shell::DocumentCommand::run(*document, words);
    };
    runner.onFinish = [&](platform::Runtime& runtime) {
        // What the run played and what it shows at the end, besides what it traced.
        for (const auto& record : platform::SoundMixer::current().log().records())
            platform::trace("sound " + record->name + " loops " + std::to_string(record->loops) + " volume " +
                            platform::numberToString(record->volume()));
        platform::trace("display " + std::to_string(platform::displayListHash(*runtime.stage())));
        platform::ExitHooks::run();
        document = nullptr;
    };
    platform::TraceCapture trace;
    EXPECT_EQ(runner.run(), 0);
    std::vector<std::string> lines = trace.lines();
    // And what it saved.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        lines.push_back("file " + fs::relative(entry.path(), dataDir).string() + " " + text.str());
    }
    return lines;
}

}  // namespace

TEST(BackToBackSessionsTest, ASecondRunInTheSameProcessTracesLikeTheFirst) {
    platform::Session::current().end();
    const fs::path dataDir =
        fs::temp_directory_path() / ("quorvtolv-back-to-back-" + std::to_string(::getpid()));
    const auto first = playOnce(dataDir);
    const auto second = playOnce(dataDir);
    fs::remove_all(dataDir);

    ASSERT_GT(first.size(), 10u) << "the run played the kitchen";
    EXPECT_NE(std::find_if(first.begin(), first.end(),
                           [](const std::string& line) { return line.starts_with("sound matchesMC"); }),
              first.end())
        << "the matches lit the fire";
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "trace line " << i;
}

// What a run sets in the tween engine (the default overwrite mode, the plugins TweenPlus activates)
// is the run's: the next one starts with the defaults and no plugin key until it uses TweenPlus.
TEST(BackToBackSessionsTest, TweenSettingsOfOneRunDoNotReachTheNext) {
    using platform::Value;
    using tween::Tween;
    // An object whose "autoAlpha" is a plain property as well: the plugin moves "alpha" instead.
    auto fadeNow = [] {
        auto target = platform::make<platform::Object>();
        target->set("alpha", 1);
        target->set("autoAlpha", 1);
        Tween::to(target, 0, {{"autoAlpha", 0}, {"immediateRender", true}});
        return target;
    };
    platform::Session::current().end();
    tween::TweenPlus::initClass();
    Tween::defaultOverwrite() = "none";
    EXPECT_EQ(Tween::defaultOverwriteMode(), 0);
    auto first = fadeNow();
    EXPECT_EQ(first->get("alpha"), Value(0)) << "the plugin took the key";
    EXPECT_EQ(first->get("autoAlpha"), Value(1));
    platform::Session::current().end();

    EXPECT_EQ(Tween::defaultOverwrite(), "auto");
    EXPECT_EQ(Tween::defaultOverwriteMode(), 2);
    auto second = fadeNow();
    EXPECT_EQ(second->get("autoAlpha"), Value(0)) << "no plugin yet in this run: a plain property";
    EXPECT_EQ(second->get("alpha"), Value(1));
    platform::Session::current().end();
}
