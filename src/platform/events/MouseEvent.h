/*
 * Declares the mouse event: type names for four mouse events, local and stage coordinates and a
 * button flag. All of these are fixed at construction and read by scripts through the property
 * table built in MouseEvent.cpp. clone returns a new event with the same type, flags and fields.
 */
#pragma once
// A mouse event (the first touch, as the runtime synthesises it): stage and local coordinates.
// Mouse events bubble.

#include "platform/events/Event.h"

namespace platform {

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";

    // Only the type is required; the defaults make a bubbling, non-cancelable event at the origin
    // with the button up.
    MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
               double localY = 0, double stageX = 0, double stageY = 0, bool buttonDown = false)
        : Event(std::move(type), bubbles, cancelable),
          localX_(localX),
          localY_(localY),
          stageX_(stageX),
          stageY_(stageY),
          buttonDown_(buttonDown) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "MouseEvent"; }

    double localX() const { return localX_; }
    double localY() const { return localY_; }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    bool buttonDown() const { return buttonDown_; }

    // Passes every field, so a clone reads the same as the original through the property table.
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<MouseEvent>(type(), bubbles(), cancelable(), localX_, localY_, stageX_,
                                            stageY_, buttonDown_);
    }

private:
    double localX_, localY_, stageX_, stageY_;
    bool buttonDown_;
};

using MouseEventRef = std::shared_ptr<MouseEvent>;

}  // namespace platform
