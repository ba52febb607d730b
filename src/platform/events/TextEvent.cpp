/*
 * Builds, once, the TextEvent property table: the Event properties through the parent table, plus
 * a read-only text property.
 */
#include "platform/events/TextEvent.h"

namespace platform {

const PropertyTable& TextEvent::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Event::classProperties());
        t.add("text", {[](const Object& o) { return Value(static_cast<const TextEvent&>(o).text()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
