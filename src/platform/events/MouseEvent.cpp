/*
 * Builds, on first call, the property table of mouse events, chained to the Event table so type,
 * target and phase still resolve, and adds five read-only accessors for the coordinates and the
 * button state.
 */
#include "platform/events/MouseEvent.h"

namespace platform {

const PropertyTable& MouseEvent::classProperties() {
    using M = MouseEvent;
    static const PropertyTable table = [] {
        PropertyTable t(&Event::classProperties());
        t.add("localX", {[](const Object& o) { return Value(static_cast<const M&>(o).localX()); }});
        t.add("localY", {[](const Object& o) { return Value(static_cast<const M&>(o).localY()); }});
        t.add("stageX", {[](const Object& o) { return Value(static_cast<const M&>(o).stageX()); }});
        t.add("stageY", {[](const Object& o) { return Value(static_cast<const M&>(o).stageY()); }});
        t.add("buttonDown", {[](const Object& o) { return Value(static_cast<const M&>(o).buttonDown()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
