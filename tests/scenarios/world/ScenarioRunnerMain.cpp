// The headless runner with the scenario world registered as the first world ("wereld6") and its
// symbols loaded: a test build only, so the game's own executable never carries it.

#include <CLI/CLI.hpp>

#include "HeadlessCommand.h"
#include "ScenarioWorld.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/render/TextPainter.h"

int main(int argc, char** argv) {
    CLI::App app{"QuorvTolv scenario runner"};
    HeadlessCommand command;
    command.addOptions(app);
    CLI11_PARSE(app, argc, argv);
    command.beforeDocument = [] {
        platform::SymbolLibrary::global().loadFile(SCENARIO_WORLD_LIBRARY);
        platform::ClassRegistry::global().registerClass<scenario::ScenarioWorld>("wereld6");
    };
    int code = command.run();
    platform::TextPainter::releaseFontCaches();
    return code;
}
