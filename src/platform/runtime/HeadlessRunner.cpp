#include "platform/runtime/HeadlessRunner.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/InputScript.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/ExitHooks.h"
#include "platform/time/RandomSource.h"

namespace platform {

int HeadlessRunner::run() {
    InputScript script;
    if (!options_.inputFile.empty()) {
        auto loaded = InputScript::load(options_.inputFile);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }
    setUp();
    Runtime runtime;
    populate(runtime);

    const auto& commands = script.commands();
    std::size_t next = 0;
    for (int frame = 1; frame <= options_.frames; ++frame) {
        std::vector<std::string> shots;
        for (; next < commands.size() && commands[next].frame == frame; ++next) {
            const InputCommand& c = commands[next];
            switch (c.kind) {
                case InputCommand::Kind::Tap:
                    runtime.down(c.x, c.y);
                    runtime.up(c.x, c.y);
                    break;
                case InputCommand::Kind::Down:
                    runtime.down(c.x, c.y);
                    break;
                case InputCommand::Kind::Move:
                    runtime.move(c.x, c.y);
                    break;
                case InputCommand::Kind::Up:
                    runtime.up(c.x, c.y);
                    break;
                case InputCommand::Kind::Screenshot:
                    shots.push_back(c.file);
                    break;
                case InputCommand::Kind::Activate:
                    runtime.activate();
                    break;
                case InputCommand::Kind::Deactivate:
                    runtime.deactivate();
                    break;
                case InputCommand::Kind::Call:
                    if (onCall)
                        onCall(runtime, c.words);
                    else
                        trace("input: line " + std::to_string(c.line) + ": no application takes calls");
                    break;
            }
        }
        runtime.frame();
        for (auto& file : shots) takeScreenshot(*runtime.stage(), file);
        if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0)
            takeScreenshot(*runtime.stage(), seriesFile(frame));
    }
    if (!options_.screenshot.empty()) takeScreenshot(*runtime.stage(), options_.screenshot);
    if (onFinish) onFinish(runtime);
    // The way out: what the game must keep is flushed here.
    ExitHooks::run();
    return 0;
}

void HeadlessRunner::setUp() {
    if (options_.seed) setRandomSeed(*options_.seed);
    if (!options_.dataDir.empty()) SharedObject::setDataDirectory(options_.dataDir);
    if (!options_.libraryDir.empty()) SymbolLibrary::global().loadDirectory(options_.libraryDir);
}

void HeadlessRunner::populate(Runtime& runtime) {
    if (onStart) onStart(runtime);
    if (!options_.symbol.empty()) {
        if (auto shown = ClassRegistry::global().createDisplayObject(options_.symbol))
            runtime.stage()->addChild(shown);
        else if (ClassRegistry::global().hasDefinition(options_.symbol))
            trace("headless: symbol " + options_.symbol + " is not a display object");
        else
            trace("headless: no symbol " + options_.symbol);
    }
}

std::string HeadlessRunner::seriesFile(int frame) const {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return (std::filesystem::path(options_.screenshotDir) / name).string();
}

void HeadlessRunner::takeScreenshot(const Stage& stage, const std::string& file) {
    if (!screenshot || !screenshot(stage, file)) trace("screenshot not available: " + file);
}

}  // namespace platform
