/*
 * Drives a whole headless run. setUp and populate prepare the content, and then each frame applies
 * the input script's commands for that frame, then any random soak input. After that it runs the
 * runtime's frame, and only then takes the pictures, hashes and memory readings asked for. Touch,
 * key, focus and seed commands go through deliverInput, while screenshots, hashes and application
 * calls are answered here. finish runs onFinish and the exit hooks both after a failed start and
 * after the last frame.
 */
#include "platform/runtime/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/core/Trace.h"
#include "platform/display/RenderWalk.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/InputDelivery.h"
#include "platform/runtime/RandomInput.h"
#include "platform/sound/FrameAudio.h"
#include "platform/sound/WavWriter.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/ExitHooks.h"
#include "platform/system/MemoryUsage.h"
#include "platform/time/RandomSource.h"
#include "platform/value/Value.h"

namespace platform {

int HeadlessRunner::run() {
    InputScript script;
    if (!options_.inputFile.empty()) {
        auto loaded = InputScript::load(options_.inputFile);
        // An unreadable script ends the run before setUp, so no seed, library, content or exit
        // hook is touched; load has already traced why.
        if (!loaded) return 1;
        script = std::move(*loaded);
    }
    // The seed, data folder and library must be in place before the Runtime exists and before
    // onStart places content.
    setUp();
    // Frames here are not real time: waiting for each frame's writes keeps every run's trace the same.
    FileWriteQueue::setWaitEachFrame(true);
    Runtime runtime;
    if (!populate(runtime)) {
        // A failed start still runs onFinish and the exit hooks, though no frame has run.
        finish(runtime);
        return 1;
    }
    std::optional<FrameAudio> audio;
    WavWriter wav;
    // Sound is mixed only when the WAV file opened; otherwise audio stays empty and no samples are
    // rendered.
    if (!options_.audioOut.empty() && wav.open(options_.audioOut)) audio.emplace();
    std::optional<RandomInput> random;
    if (options_.randomInput) random.emplace(*options_.randomInput, options_.randomCalls);
    const auto started = std::chrono::steady_clock::now();

    const auto& commands = script.commands();
    std::size_t next = 0;
    int last = 0;
    for (int frame = 1; frame <= options_.frames; ++frame) {
        std::vector<std::string> shots;
        bool hash = false;
        // parse sorts commands by frame, so one forward index takes each frame's commands in file
        // order. Commands for frames past options_.frames are never applied.
        for (; next < commands.size() && commands[next].frame == frame; ++next)
            apply(runtime, commands[next], shots, hash);
        // Random commands for a frame come after that frame's script commands.
        if (random)
            for (const auto& command : random->commandsFor(frame)) {
                // What the game was asked is in the trace: a soak's checks (and a reader) can tell
                // a reset asked for from a fault.
                if (command.kind == InputCommand::Kind::Call) traceRandomCall(frame, command.words);
                apply(runtime, command, shots, hash);
            }
        // Requested screenshots and hashes are taken after this call, so they show the frame's
        // result rather than the state before its input.
        runtime.frame();
        if (audio) wav.append(audio->renderUntilNow());
        last = frame;
        for (auto& file : shots) takeScreenshot(*runtime.stage(), file, frame);
        if (hash) traceHash(*runtime.stage(), frame);
        if (options_.screenshotEvery > 0 && frame % options_.screenshotEvery == 0)
            takeScreenshot(*runtime.stage(), seriesFile(frame), frame);
        if (options_.memoryEvery > 0 && frame % options_.memoryEvery == 0) traceMemory(frame);
        // The limit is checked only after a frame's work is done, so at least one frame always
        // runs. With a limit of 10 s reached during frame 250, the loop stops there and `last` is
        // 250.
        if (options_.maxSeconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >=
                options_.maxSeconds) {
            trace("headless: time limit of " + numberToString(options_.maxSeconds) +
                  " s reached after frame " + std::to_string(frame));
            break;
        }
    }
    // The final picture is taken even when the time limit ended the run early, and it is labelled
    // with the last frame that ran.
    if (!options_.screenshot.empty()) takeScreenshot(*runtime.stage(), options_.screenshot, last);
    // This avoids tracing the same frame twice. With memoryEvery 100, a last frame of 600 was
    // already traced in the loop, while a last frame of 250 is traced here.
    if (options_.memoryEvery > 0 && last % options_.memoryEvery != 0) traceMemory(last);
    wav.close();
    finish(runtime);
    return 0;
}

void HeadlessRunner::apply(Runtime& runtime, const InputCommand& c, std::vector<std::string>& shots,
                           bool& hash) {
    // Only screenshot, hash and call commands get past this line.
    if (deliverInput(runtime, c)) return;
    switch (c.kind) {
        case InputCommand::Kind::Screenshot:
            // Pictures are only collected here; run takes them after the frame has run.
            shots.push_back(c.file);
            break;
        case InputCommand::Kind::Hash:
            hash = true;
            break;
        case InputCommand::Kind::Call:
            // When no application takes calls, the command is dropped with a trace line that names
            // its script line.
            if (onCall)
                onCall(runtime, c.words);
            else
                trace("input: line " + std::to_string(c.line) + ": no application takes calls");
            break;
        default:
            break;  // delivered above
    }
}

void HeadlessRunner::traceRandomCall(int frame, const std::vector<std::string>& words) {
    std::string line = "random input: frame " + std::to_string(frame) + ": call";
    for (const auto& word : words) line += " " + word;
    trace(line);
}

void HeadlessRunner::finish(Runtime& runtime) {
    // The application finishes before the exit hooks flush what must be kept.
    if (onFinish) onFinish(runtime);
    // The way out: what the game must keep is flushed here.
    ExitHooks::run();
}

void HeadlessRunner::setUp() {
    if (options_.seed) {
        setRandomSeed(*options_.seed);
        // With the seed in the trace any run can be replayed (--seed).
        trace("random seed " + std::to_string(*options_.seed));
    }
    if (!options_.dataDir.empty()) SharedObject::setDataDirectory(options_.dataDir);
    if (!options_.libraryDir.empty()) SymbolLibrary::current().loadDirectory(options_.libraryDir);
}

bool HeadlessRunner::populate(Runtime& runtime) {
    // Cleared first, so a second populate does not inherit an earlier failure.
    startFailure_.clear();
    if (onStart) onStart(runtime);
    // The symbol is added only when onStart did not fail, and it joins whatever onStart placed on
    // the stage.
    if (!options_.symbol.empty() && startFailure_.empty()) {
        // createDisplayObject gives nothing in two cases; hasDefinition tells a symbol of another
        // kind from a name that is not in the library.
        if (auto shown = ClassRegistry::current().createDisplayObject(options_.symbol))
            runtime.stage()->addChild(shown);
        else if (ClassRegistry::current().hasDefinition(options_.symbol))
            failStart("symbol " + options_.symbol + " is not a display object");
        else
            failStart("no symbol " + options_.symbol);
    }
    return startFailure_.empty();
}

void HeadlessRunner::failStart(const std::string& reason) {
    // Only the first reason is kept and traced; later calls change nothing.
    if (!startFailure_.empty()) return;
    startFailure_ = reason;
    trace("headless: " + reason + "; nothing to run");
}

std::string HeadlessRunner::seriesFile(int frame) const {
    char name[32];
    // %06d pads to six digits, so frame 120 becomes frame_000120.png. Longer numbers just widen
    // the name, and 32 bytes hold any int.
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return (std::filesystem::path(options_.screenshotDir) / name).string();
}

void HeadlessRunner::takeScreenshot(const Stage& stage, const std::string& file, int frame) {
    // A missing callback and a failed write give the same line, and the hash is still traced
    // either way.
    if (!screenshot || !screenshot(stage, file)) trace("screenshot not available: " + file);
    if (options_.displayHash) traceHash(stage, frame, file);
}

void HeadlessRunner::traceHash(const Stage& stage, int frame, const std::string& file) {
    char hex[17];
    // Sixteen zero-padded hex digits plus the terminator fill the 17 bytes exactly.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(displayListHash(stage)));
    trace("display list hash after frame " + std::to_string(frame) + ": " + hex +
          (file.empty() ? "" : " (" + file + ")"));
}

void HeadlessRunner::traceMemory(int frame) {
    // read answers nothing on systems that do not report memory, and that case gets a line of its
    // own.
    if (auto usage = MemoryUsage::read())
        trace("memory after frame " + std::to_string(frame) + ": resident " +
              std::to_string(usage->residentKiB) + " KiB, peak " + std::to_string(usage->peakKiB) + " KiB");
    else
        trace("memory after frame " + std::to_string(frame) + ": not reported by this system");
}

}  // namespace platform
