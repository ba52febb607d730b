/*
 * Declares the executable's options, then in run turns them into HeadlessOptions and a
 * HeadlessRunner whose hooks carry the game. onStart makes the document class by name and puts it
 * on the stage, onCall passes scripted calls to that document, and onFinish reports sounds, runs
 * the exit hooks and drops the document. The three hooks share one document pointer captured by
 * reference. The game's classes and the tracker factory are set before either path starts: the
 * window path drives frames on the real clock, the headless path hands everything to the runner.
 */
#include "HeadlessCommand.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "platform/net/SpawnUrlOpener.h"
#include "platform/net/UrlOpener.h"
#include "platform/render/Screenshooter.h"
#include "platform/runtime/Runtime.h"

#ifdef QUORVTOLV_HAS_WINDOW
#include "WindowFrontEnd.h"
#endif
#include "AppTrackerAdapter.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MissingSymbols.h"
#include "platform/sound/SoundMixer.h"
#include "platform/system/ExitHooks.h"
#include "platform/time/RandomSource.h"
#include "room/RoomClasses.h"
#include "shell/Document.h"
#include "shell/DocumentCommand.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/TracingTracker.h"
#include "worlds/WorldClasses.h"

#ifndef QUORVTOLV_ASSET_DIR
#define QUORVTOLV_ASSET_DIR "assets"
#endif

void HeadlessCommand::addOptions(CLI::App& app) {
    // Set before parsing so this default stands unless --library is given; the existing-folder
    // check applies only to a given value.
    options_.libraryDir = std::string(QUORVTOLV_ASSET_DIR) + "/library";
    app.add_flag("--headless", headless_, "Run without a window on the virtual clock");
    // Kept so runWindow can tell whether --frames was given at all; the window gets a frame limit
    // only then.
    framesOption_ =
        app.add_option("--frames", options_.frames, "Frames to run (the window closes after them when given)")
            ->check(CLI::NonNegativeNumber);
    app.add_option("--input", options_.inputFile, "Input script: one event a line at a frame number")
        ->check(CLI::ExistingFile);
    // Kept so run can tell a given seed of 0 from no seed; --random-input is read the same way, by
    // its count, not its value.
    seedOption_ = app.add_option("--seed", seed_, "Seed of the random source");
    app.add_option("--data-dir", options_.dataDir, "Folder of the saved data");
    app.add_option("--symbol", options_.symbol, "Show a library symbol on the stage instead of the game");
    app.add_option("--document", document_, "Class of the document the game starts with");
    app.add_flag("--fake-tracker", fakeTracker_, "Trace tracker calls instead of sending them");
    app.add_flag("--analytics-debug", analyticsDebug_,
                 "Show the tracker's visual debug panel (also QUORVTOLV_ANALYTICS_DEBUG=1)");
    app.add_flag("--sound-report", soundReport_, "Trace every sound channel played, after the last frame");
    app.add_option("--library", options_.libraryDir, "Folder of the symbol library")
        ->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", options_.screenshot, "Write a picture of the stage after the last frame");
    app.add_option("--audio-out", options_.audioOut,
                   "Headless: write the sound, one frame's samples per frame, to a WAV file");
    app.add_flag("--display-hash", options_.displayHash,
                 "Trace a hash of the display list with every screenshot (determinism checks)");
    randomInputOption_ = app.add_option("--random-input", randomSeed_,
                                        "Soak: random taps, drags and document calls from this seed");
    app.add_option("--max-seconds", options_.maxSeconds, "Stop after this many seconds of wall time")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--memory-every", options_.memoryEvery,
                   "Trace the process's memory every N frames and at the end")
        ->check(CLI::NonNegativeNumber);
    // Exactly two words are taken as strings; run parses and checks N itself, since a number and a
    // folder do not share one type.
    app.add_option("--screenshot-every", screenshotEvery_,
                   "Write a picture every N frames into a folder (N DIR)")
        ->expected(2)
        ->type_name("N DIR");
}

int HeadlessCommand::run() {
    // Without --seed every run (window or headless) plays its own deal and is its own visitor.
    options_.seed = seedOption_ && seedOption_->count() > 0 ? seed_ : platform::entropySeed();
    if (randomInputOption_ && randomInputOption_->count() > 0) {
        options_.randomInput = randomSeed_;
        // Every screen, the room's stand-in, focus changes and the save: a soak never stays put.
        options_.randomCalls = {{"openScreen", "0"},    {"openScreen", "3"},      {"openScreen", "6"},
                                {"openScreen", "9"},    {"openScreen", "2", "1"}, {"saveToDisk"},
                                {"storyProgress", "1"}, {"storyProgress", "3"},   {"resetGame", "1"}};
    }
    if (screenshotEvery_.size() == 2) {
        const std::string& n = screenshotEvery_[0];
        int every = 0;
        // from_chars must use every character: "10" gives 10, "10x" stops at the x so end misses
        // the string's end, and "0" or "-3" parse but fail the positive test; each error exits
        // with 2 before anything starts.
        auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), every);
        if (error != std::errc() || end != n.data() + n.size() || every <= 0) {
            std::cerr << "quorvtolv: --screenshot-every needs a positive number of frames\n";
            return 2;
        }
        options_.screenshotEvery = every;
        options_.screenshotDir = screenshotEvery_[1];
    }
    // The screenshot hook holds shooter by reference; both live on run's stack with the runner, so
    // the hook cannot outlive it.
    platform::Screenshooter shooter;
    platform::HeadlessRunner runner(options_);
    runner.screenshot = [&shooter](const platform::Stage& stage, const std::string& file) {
        return shooter.write(stage, file);
    };
    // Registered before any hook runs, so onStart's createDisplayObject finds these classes by
    // name.
    shell::registerShellClasses(platform::ClassRegistry::current());
    room::registerRoomClasses(platform::ClassRegistry::current());
    worlds::registerWorldClasses(platform::ClassRegistry::current());
    const char* debugSetting = std::getenv("QUORVTOLV_ANALYTICS_DEBUG");
    // The environment turns the panel on only with exactly "1"; "true" or "yes" leave it off,
    // while --analytics-debug turns it on regardless.
    const bool visualDebug = analyticsDebug_ || (debugSetting && std::string(debugSetting) == "1");
    shell::Tracker::setFactory(fakeTracker_ ? shell::TracingTracker::factory()
                                            : shell::AppTrackerAdapter::factory(visualDebug));
    // Shared by reference between onStart, onCall and onFinish; it stays null with --symbol, or
    // when the made object is no shell::Document.
    std::shared_ptr<shell::Document> document;
    // With --symbol this file sets no onStart, so no document is made and beforeDocument is not
    // called from here.
    if (options_.symbol.empty()) {
        runner.onStart = [&](platform::Runtime& runtime) {
            if (beforeDocument) beforeDocument(runtime);
            // The game's document needs the shell's symbols: without them it would start and stay blank
            // or stuck.
            if (document_ == shell::Main::kSymbol) {
                // Only the document named by shell::Main::kSymbol is checked; missing names are
                // joined as "a, b, c" and the start fails with them.
                if (auto missing = platform::missingSymbols(shell::requiredSymbols()); !missing.empty()) {
                    std::string names;
                    for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
                    runner.failStart("the library lacks symbols the game needs: " + names);
                    return;
                }
            }
            // The runtime makes the document class by name and puts it on the stage.
            auto made = platform::ClassRegistry::current().createDisplayObject(document_);
            if (!made) {
                runner.failStart("no document class " + document_);
                return;
            }
            // A document whose library symbol is missing (its library file refused) is a blank stage.
            if (auto* clip = made->asMovieClip(); clip && !clip->timeline()) {
                runner.failStart("the document class " + document_ + " has no symbol in the library");
                return;
            }
            // The cast is null for a class that is no shell::Document; the object is still put on
            // the stage, but calls then only trace.
            document = std::dynamic_pointer_cast<shell::Document>(made);
            runtime.stage()->addChild(made);
        };
    }
    runner.onCall = [&](platform::Runtime&, const std::vector<std::string>& words) {
        if (document)
            shell::DocumentCommand::run(*document, words);
        else
            platform::trace("headless: no document for the call " + words.front());
    };
    // The document is dropped last, so the pointer held here does not keep the game alive past the
    // sound report and the exit hooks.
    runner.onFinish = [&](platform::Runtime&) {
        if (soundReport_) reportSounds();
        platform::ExitHooks::run();
        // The runtime ends the session when it goes: tweens, sounds, timers and the registries
        // let go of the game before the stage does.
        document = nullptr;
    };
    if (!headless_) return runWindow(runner);
    return runner.run();
}

int HeadlessCommand::runWindow(platform::HeadlessRunner& runner) {
#ifdef QUORVTOLV_HAS_WINDOW
    // On this path runner.run is not called: the runner is set up, the window's own runtime on the
    // real clock is handed to populate, and the window's loop drives the frames.
    runner.setUp();
    // Links open in the desktop's browser; the headless run only traces them.
    platform::setUrlOpener(std::make_shared<platform::SpawnUrlOpener>());
    platform::Runtime runtime(std::make_shared<platform::RealClock>());
    app::WindowOptions windowOptions;
    // Only a given --frames sets a limit; --frames 0 gives maxFrames 0, which the window's loop
    // treats as no limit.
    if (framesOption_->count() > 0) windowOptions.maxFrames = static_cast<std::uint64_t>(options_.frames);
    app::WindowFrontEnd window(runtime, windowOptions);
    if (!window.open()) {
        std::cerr << "quorvtolv: no display; run with --headless (see scripts/play.sh)\n";
        return 1;
    }
    // A failed start is shown to the player, and onFinish still runs so the exit hooks and the
    // document's release happen before returning 1.
    if (!runner.populate(runtime)) {
        window.showError("The game cannot start: " + runner.startFailure() + ".");
        if (runner.onFinish) runner.onFinish(runtime);
        return 1;
    }
    window.run();
    // The window has run the exit path; now let go of what the game still holds, as headless does.
    if (runner.onFinish) runner.onFinish(runtime);
    return 0;
#else
    std::cerr << "quorvtolv: no window front end in this build; running headless\n";
    return runner.run();
#endif
}

void HeadlessCommand::reportSounds() {
    for (const auto& record : platform::SoundMixer::current().log().records()) {
        // stopped wins over completed, so a record with both flags reads stopped; one with neither
        // is reported as playing.
        const char* state = record->stopped ? "stopped" : record->completed ? "completed" : "playing";
        platform::trace("sound " + record->name + " loops " + std::to_string(record->loops) + " volume " +
                        platform::numberToString(record->volume()) + " " + state);
    }
}
