// Property names as records and lookups keep them: short ones in place, long ones shared, and a
// tween whose names are longer than the in-place limit animates, gives way and is killed by name.
#include <gtest/gtest.h>

#include <string>

#include "tween/PropName.h"
#include "tween/Tween.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Value;
using PropNameInTweensTest = TweenTest;

TEST(PropNameTest, KeepsTheTextOfShortAndLongNames) {
    for (std::size_t length : {0, 1, 5, 22, 23, 24, 60}) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        PropName name(text);
        EXPECT_EQ(name.view(), text) << length;
        EXPECT_EQ(name.empty(), text.empty());
        PropName copy = name;
        EXPECT_TRUE(copy == name && copy == text) << length;
        copy = copy.view();  // assigned its own text
        EXPECT_EQ(copy.view(), text) << length;
        // A name one character off differs, also where only the last character differs.
        if (length > 0) {
            std::string other = text;
            other.back() = '_';
            EXPECT_FALSE(name == other) << length;
            EXPECT_FALSE(name == PropName(other)) << length;
        }
    }
}

TEST_F(PropNameInTweensTest, LongPropertyNamesAnimateGiveWayAndAreKilledByName) {
    // Two long names alike in their first 28 characters, and enough names for the lookups to
    // hold more than their in-place entries.
    const std::string first = "aVeryLongDynamicPropertyName_first";
    const std::string second = "aVeryLongDynamicPropertyName_second";
    const std::string others[] = {"p1", "p2", "p3", "p4"};
    auto target = std::make_shared<platform::Object>();
    for (const std::string& name : {first, second, others[0], others[1], others[2], others[3]})
        target->set(name, Value(0));
    Tween::to(target, 1,
              {{first, 100},
               {second, 100},
               {others[0], 100},
               {others[1], 100},
               {others[2], 100},
               {others[3], 100}});
    run(0.5);
    const double halfway = target->get(first).toNumber();
    EXPECT_GT(halfway, 0);
    EXPECT_EQ(target->get(second).toNumber(), halfway);
    // A newcomer takes all but `first` over; killing `first` by name stops the rest of the old tween.
    Tween::to(target, 1,
              {{second, -100}, {others[0], -100}, {others[1], -100}, {others[2], -100}, {others[3], -100}});
    run(0.1);
    Tween::killTweensOf(target, makeVars({{first, true}}));
    const double stopped = target->get(first).toNumber();
    EXPECT_GT(stopped, halfway);
    run(2);
    EXPECT_EQ(target->get(first).toNumber(), stopped);
    EXPECT_EQ(target->get(second).toNumber(), -100);
    for (const std::string& name : others) EXPECT_EQ(target->get(name).toNumber(), -100) << name;
}
