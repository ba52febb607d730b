/*
 * An Event that carries a failure message in text_, with its own property table, class name,
 * string form and clone.
 */
#pragma once
// A load that failed (address unreachable, HTTP error status, timeout); `text` says why.

#include "platform/events/Event.h"

namespace platform {

class IOErrorEvent : public Event {
public:
    // The type string for a failed load; the constructor itself accepts any type.
    static constexpr const char* IO_ERROR = "ioError";

    IOErrorEvent(std::string type, std::string text) : Event(std::move(type)), text_(std::move(text)) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "IOErrorEvent"; }
    std::string toString() const override {
        return "[IOErrorEvent type=\"" + type() + "\" text=\"" + text_ + "\"]";
    }
    // The copy keeps both the type and the text, so it still says why the load failed.
    std::shared_ptr<Event> clone() const override { return std::make_shared<IOErrorEvent>(type(), text_); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform
