#pragma once
// An event of a text field; LINK is sent when a link whose target begins with "event:" is clicked,
// with the rest of the target as its text.

#include "platform/events/Event.h"

namespace platform {

class TextEvent : public Event {
public:
    static constexpr const char* LINK = "link";

    TextEvent(std::string type, bool bubbles = true, bool cancelable = false, std::string text = "")
        : Event(std::move(type), bubbles, cancelable), text_(std::move(text)) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "TextEvent"; }

    const std::string& text() const { return text_; }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<TextEvent>(type(), bubbles(), cancelable(), text_);
    }

private:
    std::string text_;
};

}  // namespace platform
