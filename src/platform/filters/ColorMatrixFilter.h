#pragma once
// Colour matrix filter data: 4 rows of 5 numbers
// (red, green, blue, alpha multipliers and an offset). `matrix` reads as a new array and is applied
// by assignment, as in the runtime; a list of the wrong length leaves the filter unchanged.

#include <array>

#include "platform/filters/BitmapFilter.h"
#include "platform/value/Array.h"

namespace platform {

class ColorMatrixFilter : public BitmapFilter {
public:
    using Values = std::array<double, 20>;
    static constexpr Values kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrixFilter() = default;
    explicit ColorMatrixFilter(const Values& v) : values_(v) {}
    explicit ColorMatrixFilter(const ArrayRef& matrix) { setMatrix(matrix); }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "ColorMatrixFilter"; }
    bool copyFrom(const BitmapFilter& other) override {
        auto* o = dynamic_cast<const ColorMatrixFilter*>(&other);
        if (!o) return false;
        values_ = o->values_;
        return true;
    }
    BitmapFilterRef clone() const override { return std::make_shared<ColorMatrixFilter>(values_); }

    ArrayRef matrix() const;
    void setMatrix(const ArrayRef& matrix);
    const Values& values() const { return values_; }

private:
    Values values_ = kIdentity;
};

}  // namespace platform
