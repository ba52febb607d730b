#pragma once
// Draws a widget's rounded background: all corners rounded, or square on the edges the widget is
// aligned to when it sticks to them. The caller chooses the fill or line style.

#include "platform/display/Graphics.h"

namespace analytics {

class UISprite;

class Background {
public:
    // A width or height of 0 means the target's current size.
    static void drawRounded(const UISprite& target, platform::Graphics& graphics, unsigned width = 0,
                            unsigned height = 0);
};

}  // namespace analytics
