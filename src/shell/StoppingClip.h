#pragma once
// A library clip whose only code stops its timeline at one frame (the preloader's clips).

#include "platform/display/MovieClip.h"

namespace shell::DolmTheBrok_fla {

// A library clip whose only code stops its timeline at one frame.
class StoppingClip : public platform::MovieClip {
public:
    StoppingClip(const char* symbol, int stopFrame) : MovieClip(symbol), symbol_(symbol) {
        addFrameScript(stopFrame - 1, [this] { stop(); });
    }
    std::string className() const override { return symbol_; }

private:
    const char* symbol_;
};

}  // namespace shell::DolmTheBrok_fla
