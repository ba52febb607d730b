/*
 * Registers `info` as a readable property on top of Event's, built from the stored code and level.
 */
#include "platform/storage/NetStatusEvent.h"

namespace platform {

const PropertyTable& NetStatusEvent::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Event::classProperties());
        t.add("info", {[](const Object& o) { return Value(static_cast<const NetStatusEvent&>(o).info()); }});
        return t;
    }();
    return table;
}

// A fresh object on each call, so changing it does not alter the event.
ObjectRef NetStatusEvent::info() const {
    auto o = std::make_shared<Object>();
    o->set("code", Value(code_));
    o->set("level", Value(level_));
    return o;
}

}  // namespace platform
