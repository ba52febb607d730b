#pragma once
// The speech cloud: the text field `_txt` over the background clip `txtBack`. Frame 1 is the
// ordinary cloud, frame 3 the one for texts that stay longer.

#include "platform/display/TextField.h"
#include "room/FirstFrameClip.h"

namespace room {

class txtWolkMC : public FirstFrameClip {
public:
    static constexpr const char* kSymbol = "txtWolkMC";
    static constexpr int kLongFrame = 3;
    txtWolkMC() : FirstFrameClip(kSymbol) {}

    // The text field, or null when the symbol lacks it.
    platform::TextFieldRef textField() const {
        return std::dynamic_pointer_cast<platform::TextField>(getChildByName("_txt"));
    }
    // The background, or null.
    platform::DisplayObjectRef back() const { return getChildByName("txtBack"); }
};

}  // namespace room
