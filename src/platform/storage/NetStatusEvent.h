#pragma once
// A status report of a shared object or connection: `info` holds `code` and `level`. The shared
// objects of this platform never flush as pending, so they do not dispatch it; it exists for code
// written against the runtime's interface ("SharedObject.Flush.Success", "SharedObject.Flush.Failed").

#include "platform/events/Event.h"

namespace platform {

class NetStatusEvent : public Event {
public:
    static constexpr const char* NET_STATUS = "netStatus";

    NetStatusEvent(std::string type, std::string code, std::string level)
        : Event(std::move(type)), code_(std::move(code)), level_(std::move(level)) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "NetStatusEvent"; }
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<NetStatusEvent>(type(), code_, level_);
    }

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }
    // The runtime's `info` object: {code, level}.
    ObjectRef info() const;

private:
    std::string code_;
    std::string level_;
};

}  // namespace platform
