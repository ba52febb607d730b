/*
 * Implements the colour-transform arithmetic and its script interface. concatenated multiplies the
 * multipliers, and maps the second transform's offsets through this transform's multipliers before
 * adding this one's offsets. color and setColor pack and unpack the red, green and blue offsets as
 * 0xRRGGBB. The property table exposes the eight channels through getter and setter pairs, plus a
 * hand-written color entry.
 */
#include "platform/geom/ColorTransform.h"

namespace platform {

ColorTransformValues ColorTransformValues::concatenated(const ColorTransformValues& s) const {
    ColorTransformValues r;
    r.redMultiplier = redMultiplier * s.redMultiplier;
    r.greenMultiplier = greenMultiplier * s.greenMultiplier;
    r.blueMultiplier = blueMultiplier * s.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * s.alphaMultiplier;
    // Applying s and then this gives m*(s.m*c + s.o) + o, so the offset is o + m*s.o. For example,
    // red multiplier 0.5 and offset 10 after s with offset 100 gives 10 + 0.5*100 = 60.
    r.redOffset = redOffset + redMultiplier * s.redOffset;
    r.greenOffset = greenOffset + greenMultiplier * s.greenOffset;
    r.blueOffset = blueOffset + blueMultiplier * s.blueOffset;
    r.alphaOffset = alphaOffset + alphaMultiplier * s.alphaOffset;
    return r;
}

std::uint32_t ColorTransform::color() const {
    // Only the low eight bits of each converted offset are kept, so each channel fills exactly its
    // own byte of the result.
    auto byte = [](double v) { return static_cast<std::uint32_t>(toUint32(v) & 0xFF); };
    return byte(v_.redOffset) << 16 | byte(v_.greenOffset) << 8 | byte(v_.blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb) {
    // With the colour multipliers at zero, each pixel's red, green and blue become the offsets;
    // for example, 0x336699 gives offsets 51, 102 and 153.
    v_.redMultiplier = v_.greenMultiplier = v_.blueMultiplier = 0;
    v_.redOffset = (rgb >> 16) & 0xFF;
    v_.greenOffset = (rgb >> 8) & 0xFF;
    v_.blueOffset = rgb & 0xFF;
}

const PropertyTable& ColorTransform::classProperties() {
    using C = ColorTransform;
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.number<C, &C::redMultiplier, &C::setRedMultiplier>("redMultiplier");
        t.number<C, &C::greenMultiplier, &C::setGreenMultiplier>("greenMultiplier");
        t.number<C, &C::blueMultiplier, &C::setBlueMultiplier>("blueMultiplier");
        t.number<C, &C::alphaMultiplier, &C::setAlphaMultiplier>("alphaMultiplier");
        t.number<C, &C::redOffset, &C::setRedOffset>("redOffset");
        t.number<C, &C::greenOffset, &C::setGreenOffset>("greenOffset");
        t.number<C, &C::blueOffset, &C::setBlueOffset>("blueOffset");
        t.number<C, &C::alphaOffset, &C::setAlphaOffset>("alphaOffset");
        // color has both Value and plain-number accessors. The number setter converts with
        // toUint32 before calling setColor, as the Value setter does through v.toUint32.
        PropertyAccessor color;
        color.get = [](const Object& o) { return Value(static_cast<const C&>(o).color()); };
        color.set = [](Object& o, const Value& v) { static_cast<C&>(o).setColor(v.toUint32()); };
        color.getNumber = [](const Object& o) {
            return static_cast<double>(static_cast<const C&>(o).color());
        };
        color.setNumber = [](Object& o, double v) { static_cast<C&>(o).setColor(toUint32(v)); };
        t.add("color", color);
        return t;
    }();
    return table;
}

std::string ColorTransform::toString() const {
    return "(redMultiplier=" + numberToString(v_.redMultiplier) +
           ", greenMultiplier=" + numberToString(v_.greenMultiplier) +
           ", blueMultiplier=" + numberToString(v_.blueMultiplier) +
           ", alphaMultiplier=" + numberToString(v_.alphaMultiplier) +
           ", redOffset=" + numberToString(v_.redOffset) + ", greenOffset=" + numberToString(v_.greenOffset) +
           ", blueOffset=" + numberToString(v_.blueOffset) +
           ", alphaOffset=" + numberToString(v_.alphaOffset) + ")";
}

}  // namespace platform
