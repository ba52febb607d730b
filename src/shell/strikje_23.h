#pragma once
// A bow of the preloader: plays once and stops at frame 10.

#include "shell/StoppingClip.h"

namespace shell::DolmTheBrok_fla {

class strikje_23 : public StoppingClip {
public:
    static constexpr const char* kSymbol = "DolmTheBrok_fla::strikje_23";
    strikje_23() : StoppingClip(kSymbol, 10) {}
};

}  // namespace shell::DolmTheBrok_fla
