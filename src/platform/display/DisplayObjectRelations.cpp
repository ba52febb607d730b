// The members of a display object that name the kinds built on it (its container, the stage, its
// transform) and its property table, which hands them to scripts. Kept apart from
// DisplayObject.cpp, which knows its parent only as a display object.

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/Transform.h"

namespace platform {

DisplayObjectContainer* DisplayObject::parent() const {
    // The cast assumes parent_ only ever points at a container, which holds for the parents
    // insertChild assigns.
    return static_cast<DisplayObjectContainer*>(parent_);
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentRef() const {
    if (!parent_) return nullptr;
    // weak_from_this yields an empty pointer when the parent is not owned by a shared_ptr, so this
    // can be null even when parent() is not.
    return std::static_pointer_cast<DisplayObjectContainer>(parent_->weak_from_this().lock());
}

std::shared_ptr<Stage> DisplayObject::stageRef() const {
    Stage* s = stage();
    // This is null off the stage, or when the stage is not shared-owned.
    return s ? std::static_pointer_cast<Stage>(s->weak_from_this().lock()) : nullptr;
}

std::shared_ptr<Transform> DisplayObject::transform() {
    // A new Transform is built on each call and handed a shared pointer to this object; if nothing
    // shares ownership of this object, that pointer is null.
    return std::make_shared<Transform>(std::static_pointer_cast<DisplayObject>(weak_from_this().lock()));
}

double DisplayObject::mouseX() const {
    double x = 0, y = 0;
    // The pointer position is read from the stage and converted into this object's coordinates;
    // mouseX and mouseY each run the whole conversion and keep one coordinate.
    globalToLocal(Stage::pointerX(), Stage::pointerY(), x, y);
    return x;
}

double DisplayObject::mouseY() const {
    double x = 0, y = 0;
    globalToLocal(Stage::pointerX(), Stage::pointerY(), x, y);
    return y;
}

const PropertyTable& DisplayObject::classProperties() {
    using D = DisplayObject;
    // Built once on first use and chained to Object's table. storedNumber binds a field directly,
    // while number goes through a getter and setter pair. parent, stage and transform are given
    // only a getter, so they are read-only. mouseX and mouseY also give getNumber, so reading them
    // as numbers needs no Value.
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.storedNumber<D, &D::x_>("x");
        t.storedNumber<D, &D::y_>("y");
        t.storedNumber<D, &D::scaleX_>("scaleX");
        t.storedNumber<D, &D::scaleY_>("scaleY");
        t.number<D, &D::rotation, &D::setRotation>("rotation");
        t.number<D, &D::rotationX, &D::setRotationX>("rotationX");
        t.number<D, &D::rotationY, &D::setRotationY>("rotationY");
        t.storedNumber<D, &D::alpha_>("alpha");
        t.number<D, &D::width, &D::setWidth>("width");
        t.number<D, &D::height, &D::setHeight>("height");
        PropertyAccessor visible;
        visible.get = [](const Object& o) { return Value(static_cast<const D&>(o).visible()); };
        visible.set = [](Object& o, const Value& v) { static_cast<D&>(o).setVisible(v.toBoolean()); };
        t.add("visible", visible);
        PropertyAccessor name;
        name.get = [](const Object& o) { return Value(static_cast<const D&>(o).name()); };
        name.set = [](Object& o, const Value& v) { static_cast<D&>(o).setName(v.toString()); };
        t.add("name", name);
        t.add("parent", {[](const Object& o) { return Value(static_cast<const D&>(o).parentRef()); }});
        t.add("stage", {[](const Object& o) { return Value(static_cast<const D&>(o).stageRef()); }});
        PropertyAccessor mx, my;
        mx.get = [](const Object& o) { return Value(static_cast<const D&>(o).mouseX()); };
        mx.getNumber = [](const Object& o) { return static_cast<const D&>(o).mouseX(); };
        my.get = [](const Object& o) { return Value(static_cast<const D&>(o).mouseY()); };
        my.getNumber = [](const Object& o) { return static_cast<const D&>(o).mouseY(); };
        t.add("mouseX", mx);
        t.add("mouseY", my);
        t.add("transform",
              {[](const Object& o) { return Value(const_cast<D&>(static_cast<const D&>(o)).transform()); }});
        PropertyAccessor filters;
        filters.get = [](const Object& o) { return Value(static_cast<const D&>(o).filters()); };
        filters.set = [](Object& o, const Value& v) { static_cast<D&>(o).setFilters(v.asArray()); };
        t.add("filters", filters);
        return t;
    }();
    return table;
}

}  // namespace platform
