#pragma once
// A display object that can be the target of mouse events.

#include "platform/display/DisplayObject.h"

namespace platform {

class InteractiveObject : public DisplayObject {
public:
    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "InteractiveObject"; }

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool isInteractive() const override { return true; }

private:
    bool mouseEnabled_ = true;
};

}  // namespace platform
