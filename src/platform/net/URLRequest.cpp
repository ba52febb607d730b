/*
 * Exposes the request's address to the property system as a readable and writable url property,
 * added to Object's properties.
 */
#include "platform/net/URLRequest.h"

namespace platform {

const PropertyTable& URLRequest::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("url", {[](const Object& o) { return Value(static_cast<const URLRequest&>(o).url()); },
                      [](Object& o, const Value& v) { static_cast<URLRequest&>(o).setUrl(v.toString()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
