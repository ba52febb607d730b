// What scripts read of an event. Kept apart from Event.h, which names its dispatchers only by
// declaration: target and currentTarget are dispatchers.

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

const PropertyTable& Event::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("type", {[](const Object& o) { return Value(static_cast<const Event&>(o).type()); }});
        t.add("bubbles", {[](const Object& o) { return Value(static_cast<const Event&>(o).bubbles()); }});
        t.add("cancelable",
              {[](const Object& o) { return Value(static_cast<const Event&>(o).cancelable()); }});
        t.add("target", {[](const Object& o) { return Value(static_cast<const Event&>(o).target()); }});
        t.add("currentTarget",
              {[](const Object& o) { return Value(static_cast<const Event&>(o).currentTarget()); }});
        t.add("eventPhase", {[](const Object& o) {
                  return Value(static_cast<int>(static_cast<const Event&>(o).eventPhase()));
              }});
        return t;
    }();
    return table;
}

}  // namespace platform
