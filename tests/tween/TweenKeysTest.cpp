#include <gtest/gtest.h>

#include <concepts>
#include <string>

#include "platform/display/Sprite.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenTestSupport.h"
#include "tween/Vars.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using TweenKeysTest = TweenTest;

// Each key takes only values of its kind: a text where a number belongs, or a number where an ease
// belongs, does not compile.
static_assert(std::invocable<decltype(key::alpha), double>);
static_assert(!std::invocable<decltype(key::alpha), const char*>);
static_assert(!std::invocable<decltype(key::ease), double>);
static_assert(!std::invocable<decltype(key::yoyo), const char*>);
static_assert(std::invocable<decltype(key::overwrite), const char*>);

// The typed keys make the vars the text keys make: the same names, in the same order, with the
// same values.
TEST_F(TweenKeysTest, KeysMakeTheVarsTheirTextsMake) {
    int completed = 0;
    auto typed = makeVars({key::x(10), key::alpha(0.5), key::ease(Back::easeOut), key::delay(0.1),
                           key::repeat(2), key::yoyo(true), key::overwrite("none"),
                           key::onCompleteParams(params({Value(3)})), key::onComplete([&] { ++completed; })});
    auto text = makeVars({{"x", 10},
                          {"alpha", 0.5},
                          {"ease", Back::easeOut},
                          {"delay", 0.1},
                          {"repeat", 2},
                          {"yoyo", true},
                          {"overwrite", "none"},
                          {"onCompleteParams", params({Value(3)})},
                          {"onComplete", [] {}}});
    ASSERT_EQ(typed->dynamicSlots().size(), text->dynamicSlots().size());
    for (std::size_t i = 0; i < text->dynamicSlots().size(); ++i) {
        const std::string name = text->dynamicSlots()[i]->name;
        EXPECT_EQ(typed->dynamicSlots()[i]->name, name);
        if (name != "onComplete" && name != "onCompleteParams") {
            EXPECT_EQ(typed->get(name), text->get(name)) << name;
        }
    }

    // And a tween written with them runs as one written with texts.
    auto sprite = std::make_shared<platform::Sprite>();
    Tween::to(sprite, 0.5, {key::x(100), key::alpha(0), key::onComplete([&] { ++completed; })});
    run(0.6);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(completed, 1);
}
