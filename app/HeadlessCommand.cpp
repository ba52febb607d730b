#include "HeadlessCommand.h"

#include <iostream>

#ifndef QT_ASSET_DIR
#define QT_ASSET_DIR "assets"
#endif

void HeadlessCommand::addOptions(CLI::App& app) {
    options_.libraryDir = std::string(QT_ASSET_DIR) + "/library";
    app.add_flag("--headless", headless_, "Run without a window on the virtual clock");
    app.add_option("--frames", options_.frames, "Frames to run (headless)")->check(CLI::NonNegativeNumber);
    app.add_option("--input", options_.inputFile, "Input script: one event a line at a frame number")
        ->check(CLI::ExistingFile);
    seedOption_ = app.add_option("--seed", seed_, "Seed of the random source");
    app.add_option("--data-dir", options_.dataDir, "Folder of the saved data");
    app.add_option("--symbol", options_.symbol, "Show a library symbol on the stage");
    app.add_option("--library", options_.libraryDir, "Folder of the symbol library")->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", options_.screenshot, "Write a picture of the stage after the last frame");
}

int HeadlessCommand::run() {
    if (seedOption_ && seedOption_->count() > 0) options_.seed = seed_;
    if (!headless_) std::cerr << "quorvtolv: no window front end in this build; running headless\n";
    platform::HeadlessRunner runner(options_);
    return runner.run();
}
