/*
 * Registers Sprite's script properties on top of the container table: buttonMode and
 * useHandCursor, both readable and writable, with written values converted through toBoolean. The
 * table is built once, on the first call.
 */
#include "platform/display/Sprite.h"

namespace platform {

const PropertyTable& Sprite::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&DisplayObjectContainer::classProperties());
        PropertyAccessor bm;
        bm.get = [](const Object& o) { return Value(static_cast<const Sprite&>(o).buttonMode()); };
        bm.set = [](Object& o, const Value& v) { static_cast<Sprite&>(o).setButtonMode(v.toBoolean()); };
        t.add("buttonMode", bm);
        PropertyAccessor hc;
        hc.get = [](const Object& o) { return Value(static_cast<const Sprite&>(o).useHandCursor()); };
        hc.set = [](Object& o, const Value& v) { static_cast<Sprite&>(o).setUseHandCursor(v.toBoolean()); };
        t.add("useHandCursor", hc);
        return t;
    }();
    return table;
}

}  // namespace platform
