#pragma once
// The command line of the executable and the run it starts: the window front end when it is built
// and `--headless` is not given, else the headless runner.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "platform/runtime/HeadlessRunner.h"

class HeadlessCommand {
public:
    void addOptions(CLI::App& app);
    int run();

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
