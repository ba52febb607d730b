// Property tables of the filter classes.
#include "platform/filters/BevelFilter.h"
#include "platform/filters/BlurFilter.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/DropShadowFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/value/FieldAccessors.h"

namespace platform {

namespace {
// The fields that glow and drop-shadow filters share.
template <class F>
void addShadowFields(PropertyTable& t) {
    // Colour entries use colorField and the rest use numberField; F must declare every one of
    // these members, and both GlowFilter and DropShadowFilter do.
    t.add("color", colorField<F, &F::color>());
    t.add("alpha", numberField<F, &F::alpha>());
    t.add("blurX", numberField<F, &F::blurX>());
    t.add("blurY", numberField<F, &F::blurY>());
    t.add("strength", numberField<F, &F::strength>());
    t.add("quality", numberField<F, &F::quality>());
    t.add("inner", boolField<F, &F::inner>());
    t.add("knockout", boolField<F, &F::knockout>());
}
}  // namespace

// Each table is built once in a function-local static and chains to the Object table, so lookups
// fall back to the base properties. Fields are bound by member pointer.
const PropertyTable& BlurFilter::classProperties() {
    using F = BlurFilter;
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("blurX", numberField<F, &F::blurX>());
        t.add("blurY", numberField<F, &F::blurY>());
        t.add("quality", numberField<F, &F::quality>());
        return t;
    }();
    return table;
}

// The glow table holds exactly the eight shared shadow fields.
const PropertyTable& GlowFilter::classProperties() {
    using F = GlowFilter;
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        addShadowFields<F>(t);
        return t;
    }();
    return table;
}

// Adds distance and angle, then the shared shadow fields, then hideObject, which only the drop
// shadow has.
const PropertyTable& DropShadowFilter::classProperties() {
    using F = DropShadowFilter;
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("distance", numberField<F, &F::distance>());
        t.add("angle", numberField<F, &F::angle>());
        addShadowFields<F>(t);
        t.add("hideObject", boolField<F, &F::hideObject>());
        return t;
    }();
    return table;
}

// Bevel lists its own fields directly, because its highlight and shadow colours and its type do
// not fit the shared shadow set.
const PropertyTable& BevelFilter::classProperties() {
    using F = BevelFilter;
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("distance", numberField<F, &F::distance>());
        t.add("angle", numberField<F, &F::angle>());
        t.add("highlightColor", colorField<F, &F::highlightColor>());
        t.add("highlightAlpha", numberField<F, &F::highlightAlpha>());
        t.add("shadowColor", colorField<F, &F::shadowColor>());
        t.add("shadowAlpha", numberField<F, &F::shadowAlpha>());
        t.add("blurX", numberField<F, &F::blurX>());
        t.add("blurY", numberField<F, &F::blurY>());
        t.add("strength", numberField<F, &F::strength>());
        t.add("quality", numberField<F, &F::quality>());
        t.add("type", stringField<F, &F::type>());
        t.add("knockout", boolField<F, &F::knockout>());
        return t;
    }();
    return table;
}

// The single matrix property has a hand-written accessor. Reading builds a new Array from the
// twenty values; writing converts the value to an array and hands it to setMatrix.
const PropertyTable& ColorMatrixFilter::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        PropertyAccessor m;
        m.get = [](const Object& o) { return Value(static_cast<const ColorMatrixFilter&>(o).matrix()); };
        m.set = [](Object& o, const Value& v) { static_cast<ColorMatrixFilter&>(o).setMatrix(v.asArray()); };
        t.add("matrix", m);
        return t;
    }();
    return table;
}

// Each call returns a fresh array, so changing the returned array leaves the filter as it was
// until the array is assigned back.
ArrayRef ColorMatrixFilter::matrix() const {
    auto a = std::make_shared<Array>();
    a->items().assign(values_.begin(), values_.end());
    return a;
}

void ColorMatrixFilter::setMatrix(const ArrayRef& matrix) {
    // A null array, or one whose length is not 20, returns early and leaves every value as it was;
    // a 16-item list, for example, changes nothing.
    if (!matrix || matrix->length() != values_.size()) return;
    const auto& items = matrix->items();  // read in place: tweens assign a matrix every frame
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = items[i].toNumber();
}

}  // namespace platform
