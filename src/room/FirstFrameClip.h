#pragma once
// A library clip whose only code is a stop on frame 1: it shows frame 1 until the engine moves it.

#include <string>

#include "platform/display/MovieClip.h"

namespace room {

class FirstFrameClip : public platform::MovieClip {
public:
    explicit FirstFrameClip(const char* symbol) : MovieClip(symbol), symbol_(symbol) {
        // The script is the clip's own; stopping at once as well keeps the clip still even before
        // the frame loop first runs its scripts.
        addFrameScript(0, [this] { stop(); });
        stop();
    }
    std::string className() const override { return symbol_; }

private:
    const char* symbol_;
};

}  // namespace room
