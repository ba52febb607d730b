#pragma once
// Runs the frame loop without a window on the virtual clock: loads the symbol library, applies
// the seed and the data folder, lets the application place its content (`onStart`) or shows one
// library symbol, feeds the input script frame by frame and prints the trace lines as they come.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace platform {

struct HeadlessOptions {
    int frames = 600;
    std::string inputFile;  // "" for none
    std::optional<std::uint64_t> seed;
    std::string dataDir;      // "" keeps the default data folder
    std::string symbol;       // a library symbol to show on the stage
    std::string libraryDir;   // folder of the symbol library
    std::string screenshot;   // written after the last frame, when set
    int screenshotEvery = 0;  // one screenshot every N frames into screenshotDir (0: none)
    std::string screenshotDir;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {}

    // Called once the runtime exists and the library is loaded (the application starts here).
    std::function<void(Runtime&)> onStart;
    // An application call of the input script ("call <name> <arguments>").
    std::function<void(Runtime&, const std::vector<std::string>& words)> onCall;
    // Called after the last frame, before the exit hooks run.
    std::function<void(Runtime&)> onFinish;
    // Writes a picture of the stage; false when no renderer is available.
    std::function<bool(const Stage&, const std::string& file)> screenshot;

    // Runs all frames, then the exit hooks; returns the process exit code (0, or 1 when the input
    // script is unreadable).
    int run();

    // The steps before the first frame, shared with the window front end: seed, data folder and
    // library, then (once the runtime exists) the application's content or the shown symbol.
    void setUp();
    void populate(Runtime& runtime);

private:
    void takeScreenshot(const Stage& stage, const std::string& file);
    // "DIR/frame_000120.png" for a frame of the screenshot series.
    std::string seriesFile(int frame) const;
    HeadlessOptions options_;
};

}  // namespace platform
