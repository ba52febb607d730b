/*
 * Builds, once, the table of script-readable properties of keyboard events: the Event properties
 * through the parent table, plus read-only charCode and keyCode.
 */
#include "platform/events/KeyboardEvent.h"

namespace platform {

const PropertyTable& KeyboardEvent::classProperties() {
    using K = KeyboardEvent;
    static const PropertyTable table = [] {
        PropertyTable t(&Event::classProperties());
        t.add("charCode", {[](const Object& o) { return Value(static_cast<const K&>(o).charCode()); }});
        t.add("keyCode", {[](const Object& o) { return Value(static_cast<const K&>(o).keyCode()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
