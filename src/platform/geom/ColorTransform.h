#pragma once
// A colour transform: each output channel is the input
// channel times its multiplier plus its offset. Display objects keep the plain values
// (ColorTransformValues); the object form is what scripts and tweens read and assign.

#include <cstdint>

#include "platform/value/Object.h"

namespace platform {

struct ColorTransformValues {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const { return *this == ColorTransformValues{}; }
    // The transform that applies `second` first, then this one.
    ColorTransformValues concatenated(const ColorTransformValues& second) const;
    bool operator==(const ColorTransformValues&) const = default;
};

class ColorTransform : public Object {
public:
    ColorTransform(double redMultiplier = 1, double greenMultiplier = 1, double blueMultiplier = 1,
                   double alphaMultiplier = 1, double redOffset = 0, double greenOffset = 0,
                   double blueOffset = 0, double alphaOffset = 0)
        : v_{redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier,
             redOffset,     greenOffset,     blueOffset,     alphaOffset} {}
    explicit ColorTransform(const ColorTransformValues& v) : v_(v) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "ColorTransform"; }
    std::string toString() const override;

    double redMultiplier() const { return v_.redMultiplier; }
    double greenMultiplier() const { return v_.greenMultiplier; }
    double blueMultiplier() const { return v_.blueMultiplier; }
    double alphaMultiplier() const { return v_.alphaMultiplier; }
    double redOffset() const { return v_.redOffset; }
    double greenOffset() const { return v_.greenOffset; }
    double blueOffset() const { return v_.blueOffset; }
    double alphaOffset() const { return v_.alphaOffset; }
    void setRedMultiplier(double v) { v_.redMultiplier = v; }
    void setGreenMultiplier(double v) { v_.greenMultiplier = v; }
    void setBlueMultiplier(double v) { v_.blueMultiplier = v; }
    void setAlphaMultiplier(double v) { v_.alphaMultiplier = v; }
    void setRedOffset(double v) { v_.redOffset = v; }
    void setGreenOffset(double v) { v_.greenOffset = v; }
    void setBlueOffset(double v) { v_.blueOffset = v; }
    void setAlphaOffset(double v) { v_.alphaOffset = v; }

    // The RGB colour of the offsets (0xRRGGBB); setting it zeroes the colour multipliers and puts the
    // colour's bytes in the red, green and blue offsets; the alpha fields are left alone.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    // This becomes the transform that applies `second` first, then the old value of this.
    void concat(const ColorTransform& second) { v_ = v_.concatenated(second.v_); }

    const ColorTransformValues& values() const { return v_; }

private:
    ColorTransformValues v_;
};

using ColorTransformRef = std::shared_ptr<ColorTransform>;

}  // namespace platform
