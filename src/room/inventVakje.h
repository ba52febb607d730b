#pragma once
// A slot frame of the inventory strip.

#include "room/FirstFrameClip.h"

namespace room {

class inventVakje : public FirstFrameClip {
public:
    static constexpr const char* kSymbol = "inventVakje";
    inventVakje() : FirstFrameClip(kSymbol) {}
};

}  // namespace room
