#pragma once
// A key press or release, sent to the object that has the stage's focus (the stage itself when
// none has it); keyboard events bubble. Key codes are the runtime's: 8 backspace, 13 enter,
// 27 escape, 32 space, 37 to 40 the arrows left, up, right and down, 48 to 57 digits, 65 to 90
// letters.

#include "platform/events/Event.h"

namespace platform {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false, unsigned charCode = 0,
                  unsigned keyCode = 0)
        : Event(std::move(type), bubbles, cancelable), charCode_(charCode), keyCode_(keyCode) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "KeyboardEvent"; }

    unsigned charCode() const { return charCode_; }
    unsigned keyCode() const { return keyCode_; }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<KeyboardEvent>(type(), bubbles(), cancelable(), charCode_, keyCode_);
    }

private:
    unsigned charCode_, keyCode_;
};

}  // namespace platform
