/*
 * Forwards a Transform's reads and writes to its display object through a weak reference, so it
 * never keeps that object alive. Once the object is gone, reads give defaults and writes do
 * nothing.
 */
#include "platform/display/Transform.h"

#include "platform/display/DisplayObject.h"

namespace platform {

ColorTransformRef Transform::colorTransform() const {
    auto t = target_.lock();
    return std::make_shared<ColorTransform>(t ? t->colorTransform() : ColorTransformValues{});
}

void Transform::setColorTransform(const ColorTransform& ct) {
    if (auto t = target_.lock()) t->setColorTransform(ct.values());
}

MatrixRef Transform::matrix() const {
    auto t = target_.lock();
    if (!t) return std::make_shared<Matrix>();
    const auto& m = t->localTransform().m;
    // Picks six 2D entries out of the local transform's array into a new Matrix, so changing the
    // result does not move the object.
    return std::make_shared<Matrix>(m[0], m[4], m[1], m[5], m[3], m[7]);
}

const PropertyTable& Transform::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        PropertyAccessor ct;
        ct.get = [](const Object& o) { return Value(static_cast<const Transform&>(o).colorTransform()); };
        ct.set = [](Object& o, const Value& v) {
            if (auto c = v.as<ColorTransform>()) static_cast<Transform&>(o).setColorTransform(*c);
        };
        t.add("colorTransform", ct);
        t.add("matrix", {[](const Object& o) { return Value(static_cast<const Transform&>(o).matrix()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
