/*
 * Checks that the bitmap filters expose their numeric fields by name through property accessors,
 * that clones keep their own state, and how a few fields convert assigned values.
 * ColorMatrixFilter hands out its matrix as a copy and only takes a new one, of the right length,
 * through assignment.
 */
#include <gtest/gtest.h>

#include "platform/filters/BevelFilter.h"
#include "platform/filters/BlurFilter.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/DropShadowFilter.h"
#include "platform/filters/GlowFilter.h"

using namespace platform;

TEST(FiltersTest, FieldsAreAnimatableByNameAndCopiesAreIndependent) {
    const std::pair<BitmapFilterRef, std::vector<const char*>> cases[] = {
        {std::make_shared<BlurFilter>(), {"blurX", "blurY", "quality"}},
        {std::make_shared<GlowFilter>(), {"color", "alpha", "blurX", "blurY", "strength", "quality"}},
        {std::make_shared<DropShadowFilter>(),
         {"distance", "angle", "color", "alpha", "blurX", "blurY", "strength", "quality"}},
        {std::make_shared<BevelFilter>(),
         {"distance", "angle", "highlightColor", "highlightAlpha", "shadowColor", "shadowAlpha", "blurX",
          "blurY", "strength", "quality"}},
    };
    for (auto& [filter, names] : cases) {
        // Cloned before any field is set, so the copy keeps the defaults, and a 3 showing up in it
        // would mean shared storage.
        auto copy = filter->clone();
        for (const char* name : names) {
            const PropertyAccessor* p = filter->properties().find(name);
            ASSERT_TRUE(p && p->setNumber && p->getNumber) << filter->className() << "." << name;
            // Every listed name needs both a numeric setter and a numeric getter, and a 3 written
            // through the accessor must read back as 3 through get.
            p->setNumber(*filter, 3);
            EXPECT_EQ(filter->get(name).toNumber(), 3) << name;
            EXPECT_NE(copy->get(name).toNumber(), 3) << name;
        }
    }
    GlowFilter glow;
    EXPECT_EQ(glow.color, 0xFF0000);
    glow.set("color", -1);  // colours are unsigned 32-bit, as in the runtime
    // -1 wraps around to 2^32 - 1.
    EXPECT_EQ(glow.color, 4294967295.0);
    glow.set("inner", 1);
    EXPECT_TRUE(glow.inner);
    BevelFilter bevel;
    EXPECT_EQ(bevel.get("type").toString(), "inner");
}

TEST(FiltersTest, ColorMatrixIsReadAsACopyAndAppliedByAssignment) {
    ColorMatrixFilter f;
    ArrayRef m = f.matrix();
    ASSERT_EQ(m->length(), 20u);
    EXPECT_EQ(m->at(0).toNumber(), 1);
    m->put(4, 128);
    // Writing into the returned copy leaves the filter's entry 4 at 0.
    EXPECT_EQ(f.values()[4], 0);
    f.set("matrix", Value(m));
    EXPECT_EQ(f.values()[4], 128);
    f.setMatrix(Array::of({1, 2, 3}));  // wrong length: unchanged
    EXPECT_EQ(f.values()[4], 128);
}
