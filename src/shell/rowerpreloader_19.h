#pragma once
// The preloader's rower: stops at its first frame.

#include "shell/StoppingClip.h"

namespace shell::DolmTheBrok_fla {

class rowerpreloader_19 : public StoppingClip {
public:
    static constexpr const char* kSymbol = "DolmTheBrok_fla::rowerpreloader_19";
    rowerpreloader_19() : StoppingClip(kSymbol, 1) {}
};

}  // namespace shell::DolmTheBrok_fla
