/*
 * Builds a property table only once, chained to Event's table, which adds a "text" entry reading
 * the event's text as a Value.
 */
#include "platform/net/IOErrorEvent.h"

namespace platform {

const PropertyTable& IOErrorEvent::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Event::classProperties());
        t.add("text", {[](const Object& o) { return Value(static_cast<const IOErrorEvent&>(o).text()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
