/*
 * Checks the blur, glow, bevel and drop shadow filter plugins, which tween the fields of one
 * filter in a shape's filter list. A filter of the key's class already in the list is tweened in
 * place. Otherwise one built from defaults is appended, or, with index, placed at that position
 * with blur filters filling any gap. The tests also cover removal at completion, per-channel
 * colour, filter objects given as values, lists replaced mid-tween and targets with no filters.
 */
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/display/Shape.h"
#include "platform/filters/BevelFilter.h"
#include "platform/filters/BlurFilter.h"
#include "platform/filters/DropShadowFilter.h"
#include "platform/filters/GlowFilter.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::BlurFilter;
using platform::GlowFilter;
using platform::Value;
using FilterPluginsTest = TweenTest;

namespace {

std::shared_ptr<platform::Shape> shape() {
    return std::make_shared<platform::Shape>();
}

template <class F>
std::shared_ptr<F> filterAt(const platform::Shape& s, std::size_t i) {
    // An index out of range or a filter of another class gives nullptr, which callers assert
    // against.
    return i < s.filterList().size() ? std::dynamic_pointer_cast<F>(s.filterList()[i]) : nullptr;
}

// Builds a new array and assigns it, replacing the shape's whole list.
void setFilters(platform::Shape& s, std::initializer_list<platform::BitmapFilterRef> filters) {
    auto list = std::make_shared<platform::Array>();
    for (const auto& f : filters) list->push(Value(f));
    s.setFilters(list);
}

}  // namespace

TEST_F(FilterPluginsTest, BlurFilterIsAddedAndTweened) {
    auto s = shape();
    auto t = handRendered(s, {{"blurFilter", makeVars({{"blurX", 10}, {"blurY", 4}})}});
    for (double r : {0.25, 0.5, 1.0}) {
        t->render(r);
        auto blur = filterAt<BlurFilter>(*s, 0);
        ASSERT_NE(blur, nullptr);
        EXPECT_DOUBLE_EQ(blur->blurX, 10 * r);
        EXPECT_DOUBLE_EQ(blur->blurY, 4 * r);
        EXPECT_EQ(blur->quality, 2);  // the default filter's quality
    }
    // Three renders reuse one filter rather than adding one per render.
    EXPECT_EQ(s->filterList().size(), 1u);
}

TEST_F(FilterPluginsTest, FilterIsFoundByClassOrAddedOrPlacedAtAnIndex) {
    auto s = shape();
    setFilters(*s, {std::make_shared<GlowFilter>(0xFF, 1, 0, 0), std::make_shared<BlurFilter>(1, 1)});
    auto t = handRendered(s, {{"glowFilter", makeVars({{"blurX", 8}})}});
    t->render(0.5);
    // The glow at index 0 is found by class and tweened from blurX 0 to half of 8, and no filter
    // is added.
    EXPECT_EQ(filterAt<GlowFilter>(*s, 0)->blurX, 4);
    EXPECT_EQ(s->filterList().size(), 2u);

    auto u =
        handRendered(s, {{"glowFilter", makeVars({{"blurY", 8}, {"addFilter", true}})}, {"overwrite", 0}});
    u->render(0.5);
    ASSERT_EQ(s->filterList().size(), 3u);
    EXPECT_EQ(filterAt<GlowFilter>(*s, 2)->blurY, 4);
    EXPECT_EQ(filterAt<GlowFilter>(*s, 2)->color, 0xFFFFFF);  // the default glow

    auto other = shape();
    setFilters(*other, {std::make_shared<GlowFilter>()});
    // Index 3 on a one-filter list fills positions 1 and 2 with blur filters of blurX 0 and
    // quality 1, then puts the drop shadow at 3.
    auto v = handRendered(other, {{"dropShadowFilter", makeVars({{"distance", 6}, {"index", 3}})}});
    v->render(1);
    ASSERT_EQ(other->filterList().size(), 4u);
    for (std::size_t i : {1u, 2u}) {
        auto filler = filterAt<BlurFilter>(*other, i);
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->blurX, 0);
        EXPECT_EQ(filler->quality, 1);
    }
    EXPECT_EQ(filterAt<platform::DropShadowFilter>(*other, 3)->distance, 6);
}

TEST_F(FilterPluginsTest, FilterRemovedOnlyWhenTheTweenCompletes) {
    auto s = shape();
    auto t = handRendered(s, {{"blurFilter", makeVars({{"blurX", 10}, {"remove", true}})}});
    // At 0.9 the filter is still there; only the render at ratio 1 takes it out. A tween killed at
    // 0.6 leaves it in place.
    t->render(0.9);
    EXPECT_EQ(s->filterList().size(), 1u);
    t->render(1);
    EXPECT_TRUE(s->filterList().empty());

    auto stopped = shape();
    auto u = handRendered(stopped, {{"blurFilter", makeVars({{"blurX", 10}, {"remove", true}})}});
    u->render(0.6);
    u->kill();
    EXPECT_EQ(stopped->filterList().size(), 1u);
}

TEST_F(FilterPluginsTest, GlowColourMovesPerChannelAndQualityIsSetAtOnce) {
    auto s = shape();
    auto t = handRendered(s, {{"glowFilter", makeVars({{"color", 0xFF0000}, {"alpha", 1}, {"quality", 3}})}});
    t->render(0.5);
    auto glow = filterAt<GlowFilter>(*s, 0);
    ASSERT_NE(glow, nullptr);
    // Green and blue go from 255 to 127.5 and become 0x7F, while red stays at 0xFF.
    EXPECT_EQ(glow->color, 0xFF7F7F);  // white to red: green and blue halved, truncated
    EXPECT_EQ(glow->alpha, 0.5);
    // Quality is not interpolated: it already reads 3 half way through.
    EXPECT_EQ(glow->quality, 3);
    t->render(1);
    EXPECT_EQ(filterAt<GlowFilter>(*s, 0)->color, 0xFF0000);
}

TEST_F(FilterPluginsTest, BevelFilterDefaultsAndAFilterObjectAsTheValue) {
    auto s = shape();
    auto t = handRendered(s, {{"bevelFilter", makeVars({{"distance", 4}, {"shadowColor", 0x0000FF}})}});
    t->render(1);
    auto bevel = filterAt<platform::BevelFilter>(*s, 0);
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->distance, 4);
    EXPECT_EQ(bevel->shadowColor, 0x0000FF);
    // highlightAlpha 0.5 and type inner come from the defaults of a newly added bevel.
    EXPECT_EQ(bevel->highlightAlpha, 0.5);
    EXPECT_EQ(bevel->type, "inner");

    auto u = shape();
    auto value = std::make_shared<BlurFilter>(6, 2, 1);
    value->set("remove", true);  // a filter object carries no remove, index or addFilter
    auto v = handRendered(u, {{"blurFilter", value}});
    v->render(1);
    ASSERT_EQ(u->filterList().size(), 1u);
    EXPECT_EQ(filterAt<BlurFilter>(*u, 0)->blurX, 6);
    // blurX and quality 1 come from the filter object, and its remove key has no effect, so the
    // filter stays after completion.
    EXPECT_EQ(filterAt<BlurFilter>(*u, 0)->quality, 1);
}

TEST_F(FilterPluginsTest, FilterTakenOutByOtherCodeIsFoundAgainOrAppended) {
    auto s = shape();
    auto t = handRendered(s, {{"blurFilter", makeVars({{"blurX", 10}})}});
    t->render(0.2);
    // The new list holds a blur, so the tween finds it at index 1 and sets blurX to 0.4 * 10 = 4.
    setFilters(*s, {std::make_shared<GlowFilter>(), std::make_shared<BlurFilter>(1, 1)});
    t->render(0.4);
    ASSERT_EQ(s->filterList().size(), 2u);
    EXPECT_EQ(filterAt<BlurFilter>(*s, 1)->blurX, 4);
    setFilters(*s, {std::make_shared<GlowFilter>()});
    // No blur is left in the list, so one is appended after the glow and set to 6.
    t->render(0.6);
    ASSERT_EQ(s->filterList().size(), 2u);
    EXPECT_EQ(filterAt<BlurFilter>(*s, 1)->blurX, 6);
}

TEST_F(FilterPluginsTest, FilterKeyOnAnObjectWithoutFiltersIsRefused) {
    platform::TraceCapture trace;
    auto s = std::make_shared<Sprite>();
    // A Sprite has no filter list, so the plugin traces and refuses the key, while x is still
    // tweened to 2.
    auto t = handRendered(s, {{"blurFilter", makeVars({{"blurX", 10}})}, {"x", 2}});
    t->render(1);
    EXPECT_EQ(s->x(), 2);
    EXPECT_TRUE(trace.contains("Tween: \"blurFilter\" needs a display object; Sprite has no filters"));
}
