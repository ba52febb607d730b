/*
 * Checks that VarsView maps each VarKey name back to its key and sends near-miss names to
 * VarKey::count. Also checks that makeVars keeps key order, giving a repeated key its first place
 * and last value, even past the recycled block size. Finally, Tween::to is shown to unwrap a
 * dictionary whose _isQxVars flag is truthy, using its inner vars entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "tween/Tween.h"
#include "tween/TweenTestSupport.h"
#include "tween/Vars.h"
#include "tween/VarsView.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using VarsInTweensTest = TweenTest;

TEST(VarsTest, ReservedKeysAreKnownByNameAndNothingElseIs) {
    // Every key from 0 up to count must round-trip through its name.
    for (int k = 0; k < static_cast<int>(VarKey::count); ++k) {
        const auto key = static_cast<VarKey>(k);
        EXPECT_EQ(VarsView::reservedKey(VarsView::name(key)), key) << VarsView::name(key);
    }
    // Property names, and names one letter off a reserved one or of the same length and ends.
    for (const char* name : {"",
                             "x",
                             "y",
                             "alpha",
                             "scaleX",
                             "volume",
                             "tint",
                             "ease ",
                             "eas",
                             "Ease",
                             "onCompletE",
                             "onComplet",
                             "onCompleteParamz",
                             "yoya",
                             "dat",
                             "datA",
                             "_isQxVars",
                             "reverse",
                             "onUpdateX",
                             "onRepeatParamsX",
                             "onReverseCompleteListeners"}) {
        // VarKey::count means "not reserved". Names that differ by case, a trailing space, one
        // missing or changed letter, or an added suffix must all land there.
        EXPECT_EQ(VarsView::reservedKey(name), VarKey::count) << name;
    }
}

TEST(VarsTest, MakeVarsKeepsOrderAndFirstPlaceOfARepeatedKeyWithItsLastValue) {
    // An empty list gives a dictionary with no slots.
    auto empty = makeVars({});
    EXPECT_TRUE(empty->dynamicSlots().empty());

    auto vars = makeVars({{"x", 1}, {"y", 2}, {"x", 3}, {"alpha", 0.5}});
    ASSERT_EQ(vars->dynamicSlots().size(), 3u);
    EXPECT_EQ(vars->dynamicSlots()[0]->name, "x");
    EXPECT_EQ(vars->dynamicSlots()[1]->name, "y");
    EXPECT_EQ(vars->dynamicSlots()[2]->name, "alpha");
    EXPECT_EQ(vars->get("x"), Value(3));

    // More keys than the largest recycled block; keys can be added and deleted afterwards.
    auto many = makeVars({{"a", 1},
                          {"b", 2},
                          {"c", 3},
                          {"d", 4},
                          {"e", 5},
                          {"f", 6},
                          {"g", 7},
                          {"h", 8},
                          {"i", 9},
                          {"j", 10},
                          {"b", 20}});
    // Eleven entries with b repeated leave ten keys, with b holding 20.
    ASSERT_EQ(many->dynamicSlots().size(), 10u);
    EXPECT_EQ(many->get("b"), Value(20));
    EXPECT_EQ(many->get("j"), Value(10));
    // Adding k and removing a keep the count at ten, and remove reports true for a key it found.
    many->set("k", 11);
    EXPECT_TRUE(many->remove("a"));
    EXPECT_EQ(many->dynamicSlots().size(), 10u);
    EXPECT_EQ(many->get("k"), Value(11));
}

TEST_F(VarsInTweensTest, WrappedVarsHandOverTheirInnerVars) {
    struct Case {
        Value flag;
        bool unwrapped;
    };
    // true and 1 unwrap, while false and undefined do not, so the flag is tested for truthiness.
    for (const Case& c : {Case{true, true}, Case{1, true}, Case{false, false}, Case{Value(), false}}) {
        auto s = std::make_shared<Sprite>();
        auto inner = makeVars({{"x", 100}, {"delay", 1}});
        auto wrapper = makeVars({{"_isQxVars", c.flag}, {"vars", inner}});
        auto t = Tween::to(s, 1, wrapper);
        // Unwrapped, the tween holds inner and reads its delay of 1. Otherwise it holds the
        // wrapper, which has no delay key, so the delay is 0.
        EXPECT_EQ(t->vars, c.unwrapped ? inner : wrapper) << c.flag.toString();
        EXPECT_EQ(t->delay(), c.unwrapped ? 1 : 0) << c.flag.toString();
    }
}
