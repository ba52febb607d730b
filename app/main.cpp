// quorvtolv: the game, in a window; `--headless` runs the frame loop without a window on the
// virtual clock.

#include <CLI/CLI.hpp>

#include "HeadlessCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"QuorvTolv"};
    HeadlessCommand command;
    command.addOptions(app);
    CLI11_PARSE(app, argc, argv);
    return command.run();
}
