#include "platform/runtime/RandomInput.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
// Points this far outside the stage are also touched: edges and letter-box bars.
constexpr double kMargin = 20;

InputCommand pointer(InputCommand::Kind kind, int frame, double x, double y) {
    InputCommand c;
    c.kind = kind;
    c.frame = frame;
    c.x = x;
    c.y = y;
    return c;
}

}  // namespace

RandomInput::RandomInput(std::uint64_t seed, std::vector<std::vector<std::string>> calls)
    : engine_(seed), calls_(std::move(calls)) {}

double RandomInput::coordinate(double size) {
    return std::uniform_real_distribution<double>(-kMargin, size + kMargin)(engine_);
}

std::vector<InputCommand> RandomInput::commandsFor(int frame) {
    std::vector<InputCommand> out;
    if (dragMovesLeft_ > 0) {
        // A drag wanders a few points a frame, as a finger does.
        std::uniform_real_distribution<double> step(-40, 40);
        dragX_ = std::clamp(dragX_ + step(engine_), -kMargin, kStageWidth + kMargin);
        dragY_ = std::clamp(dragY_ + step(engine_), -kMargin, kStageHeight + kMargin);
        --dragMovesLeft_;
        out.push_back(pointer(dragMovesLeft_ > 0 ? InputCommand::Kind::Move : InputCommand::Kind::Up, frame,
                              dragX_, dragY_));
        if (dragMovesLeft_ == 0) nextAction_ = frame + 1;
        return out;
    }
    if (frame >= nextAction_) startAction(frame, out);
    return out;
}

void RandomInput::startAction(int frame, std::vector<InputCommand>& out) {
    // About four actions a second of game time: a pause of 1 to 30 frames after each.
    nextAction_ = frame + std::uniform_int_distribution<int>(1, 30)(engine_);
    const int roll = std::uniform_int_distribution<int>(0, 99)(engine_);
    if (deactivated_ || roll < 2) {
        // Focus lost, then back with the next action.
        InputCommand c;
        c.frame = frame;
        c.kind = deactivated_ ? InputCommand::Kind::Activate : InputCommand::Kind::Deactivate;
        deactivated_ = !deactivated_;
        out.push_back(c);
        return;
    }
    if (roll < 5 && !calls_.empty()) {
        InputCommand c;
        c.frame = frame;
        c.kind = InputCommand::Kind::Call;
        c.words = calls_[std::uniform_int_distribution<std::size_t>(0, calls_.size() - 1)(engine_)];
        out.push_back(std::move(c));
        return;
    }
    const double x = coordinate(kStageWidth), y = coordinate(kStageHeight);
    if (roll < 70) {
        out.push_back(pointer(InputCommand::Kind::Tap, frame, x, y));
        return;
    }
    out.push_back(pointer(InputCommand::Kind::Down, frame, x, y));
    dragX_ = x;
    dragY_ = y;
    dragMovesLeft_ = std::uniform_int_distribution<int>(1, 40)(engine_);
}

}  // namespace platform
