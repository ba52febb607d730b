#pragma once
// Runs the frame loop without a window on the virtual clock: loads the symbol library, applies
// the seed and the data folder, lets the application place its content (`onStart`) or shows one
// library symbol, feeds the input script frame by frame and prints the trace lines as they come.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"

namespace platform {

struct HeadlessOptions {
    int frames = 600;
    std::string inputFile;           // "" for none
    std::optional<std::uint64_t> seed;
    std::string dataDir;             // "" keeps the default data folder
    std::string symbol;              // a library symbol to show on the stage
    std::string libraryDir;          // folder of the symbol library
    std::string screenshot;          // written after the last frame, when set
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {}

    // Called once the runtime exists and the library is loaded (the application starts here).
    std::function<void(Runtime&)> onStart;
    // Writes a picture of the stage; false when no renderer is available.
    std::function<bool(const Stage&, const std::string& file)> screenshot;

    // Runs all frames; returns the process exit code (0, or 1 when the input script is unreadable).
    int run();

private:
    void takeScreenshot(const Stage& stage, const std::string& file);
    HeadlessOptions options_;
};

}  // namespace platform
