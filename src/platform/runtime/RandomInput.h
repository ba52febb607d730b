#pragma once
// Random input for soak runs of the headless runner: taps and drags anywhere on the stage (and a
// little beyond its edges), now and then the application losing and regaining focus, and one of
// the application's own calls (e.g. "openScreen 6") so a run does not stay on one screen. The
// stream depends only on its seed, never on the game's random source, so a run with the same
// seeds is the same run.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/InputScript.h"

namespace platform {

class RandomInput {
public:
    RandomInput(std::uint64_t seed, std::vector<std::vector<std::string>> calls);

    // The commands of one frame, in order (frames must be asked for in increasing order).
    std::vector<InputCommand> commandsFor(int frame);

private:
    double coordinate(double size);
    void startAction(int frame, std::vector<InputCommand>& out);

    std::mt19937_64 engine_;
    std::vector<std::vector<std::string>> calls_;
    int nextAction_ = 1;
    // A drag in progress: moves left before the release, and where the pointer is.
    int dragMovesLeft_ = 0;
    double dragX_ = 0, dragY_ = 0;
    bool deactivated_ = false;
};

}  // namespace platform
