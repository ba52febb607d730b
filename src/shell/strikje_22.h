#pragma once
// A bow of the preloader: plays once and stops at frame 20.

#include "shell/StoppingClip.h"

namespace shell::DolmTheBrok_fla {

class strikje_22 : public StoppingClip {
public:
    static constexpr const char* kSymbol = "DolmTheBrok_fla::strikje_22";
    strikje_22() : StoppingClip(kSymbol, 20) {}
};

}  // namespace shell::DolmTheBrok_fla
