#pragma once
// The command line of the executable and the run it starts: the window front end when it is built
// and `--headless` is not given, else the headless runner.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/HeadlessRunner.h"

class HeadlessCommand {
public:
    void addOptions(CLI::App& app);
    int run();
    // Runs once the runtime exists, before the document is made and after the game's classes are
    // registered: test builds add their own classes, library files and frame hooks here.
    std::function<void(platform::Runtime&)> beforeDocument;

private:
    int runWindow(platform::HeadlessRunner& runner);

    void reportSounds();
    bool headless_ = false;
    platform::HeadlessOptions options_;
    std::string document_ = "Main";
    bool fakeTracker_ = false;
    bool analyticsDebug_ = false;
    bool soundReport_ = false;
    std::uint64_t seed_ = 0;
    CLI::Option* seedOption_ = nullptr;
    CLI::Option* framesOption_ = nullptr;
    std::uint64_t randomSeed_ = 0;
    CLI::Option* randomInputOption_ = nullptr;
    std::vector<std::string> screenshotEvery_;
};
