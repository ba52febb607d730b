#pragma once
// Runs the frame loop without a window on the virtual clock: loads the symbol library, applies
// the seed and the data folder, lets the application place its content (`onStart`) or shows one
// library symbol, feeds the input script frame by frame and prints the trace lines as they come;
// the sound it mixes goes to a WAV file when asked.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/InputScript.h"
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
    bool displayHash = false;  // trace the display list's hash with every screenshot
    std::string audioOut;      // the sound of the run as a WAV file, one frame's samples per frame
    // Soak runs: random taps and drags from this seed (besides the script), with the
    // application's calls mixed in now and then (each traced with its frame, so a reader of the
    // trace knows what the game was asked); a wall-clock limit that ends the run early
    // (0: none); the process's memory traced every N frames and after the last (0: never).
    std::optional<std::uint64_t> randomInput;
    std::vector<std::vector<std::string>> randomCalls;
    double maxSeconds = 0;
    int memoryEvery = 0;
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

    // Runs all frames, then the exit hooks; returns the process exit code: 0, or 1 when the input
    // script is unreadable or the content could not be made (then no frame runs). Each frame waits
    // for the writes it asked for (FileWriteQueue::setWaitEachFrame), so every run traces alike.
    int run();

    // The steps before the first frame, shared with the window front end: seed, data folder and
    // library, then (once the runtime exists) the application's content or the shown symbol.
    // populate answers false when that content could not be made. Neither says whether frames
    // wait for their writes: that is the frame loop's choice.
    void setUp();
    bool populate(Runtime& runtime);
    // Called by `onStart` when the application cannot place its content (its document class
    // cannot be made): one trace line with the reason, and the run ends before its first frame.
    void failStart(const std::string& reason);
    // Why the content could not be made; "" when it was.
    const std::string& startFailure() const { return startFailure_; }

private:
    void apply(Runtime& runtime, const InputCommand& command, std::vector<std::string>& shots, bool& hash);
    void takeScreenshot(const Stage& stage, const std::string& file, int frame);
    void traceHash(const Stage& stage, int frame, const std::string& file = {});
    void traceMemory(int frame);
    // "random input: frame N: call <words>", for each application call of the random input.
    static void traceRandomCall(int frame, const std::vector<std::string>& words);
    void finish(Runtime& runtime);
    // "DIR/frame_000120.png" for a frame of the screenshot series.
    std::string seriesFile(int frame) const;
    HeadlessOptions options_;
    std::string startFailure_;
};

}  // namespace platform
