#pragma once
// The command line of the executable and the headless run it starts. The window front end plugs in
// here when it is built; until then every run is headless.

#include <CLI/CLI.hpp>

#include "platform/runtime/HeadlessRunner.h"

class HeadlessCommand {
public:
    void addOptions(CLI::App& app);
    int run();

private:
    bool headless_ = false;
    platform::HeadlessOptions options_;
    std::uint64_t seed_ = 0;
    CLI::Option* seedOption_ = nullptr;
};
