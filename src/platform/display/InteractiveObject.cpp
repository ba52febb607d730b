/*
 * Builds once the script property table of interactive objects: every display object property plus
 * a readable and writable mouseEnabled, with values converted through toBoolean.
 */
#include "platform/display/InteractiveObject.h"

namespace platform {

const PropertyTable& InteractiveObject::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&DisplayObject::classProperties());
        PropertyAccessor p;
        p.get = [](const Object& o) {
            return Value(static_cast<const InteractiveObject&>(o).mouseEnabled());
        };
        p.set = [](Object& o, const Value& v) {
            static_cast<InteractiveObject&>(o).setMouseEnabled(v.toBoolean());
        };
        t.add("mouseEnabled", p);
        return t;
    }();
    return table;
}

}  // namespace platform
