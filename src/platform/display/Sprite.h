#pragma once
// A container with its own graphics, the base of timeline clips.

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Sprite"; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    // Button cursor: only a cursor hint for the window front end.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    bool contentBounds(Rect& out) const override { return graphics_.bounds(out); }
    bool contentHit(double x, double y) const override { return graphics_.hit(x, y); }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace platform
