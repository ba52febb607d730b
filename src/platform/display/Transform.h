#pragma once
// A display object's `transform`: reading `colorTransform` gives a copy, assigning one applies a copy
// to the object. `matrix` is the 2D part, read as a copy.

#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

namespace platform {

class DisplayObject;

class Transform : public Object {
public:
    explicit Transform(std::shared_ptr<DisplayObject> target) : target_(std::move(target)) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Transform"; }

    ColorTransformRef colorTransform() const;
    void setColorTransform(const ColorTransform& ct);
    MatrixRef matrix() const;

private:
    std::weak_ptr<DisplayObject> target_;
};

}  // namespace platform
