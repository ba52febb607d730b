/*
 * Checks how X10 stores keys and values by project and slot number and renders them into its
 * compact URL text, alone or merged with another X10.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analytics/X10.h"

using analytics::X10;

TEST(X10Test, EventProjectRendering) {
    X10 x;
    // Keys render as the project id and then (k1*k2*...), with values in a second pair of
    // parentheses.
    x.setKey(5, 1, "abc");
    x.setKey(5, 2, "x");
    x.setKey(5, 3, "a*b");
    EXPECT_EQ(x.renderUrlString(), "5(abc*x*a'2b)");
    EXPECT_TRUE(x.setValue(5, 1, 10));
    EXPECT_EQ(x.renderUrlString(), "5(abc*x*a'2b)(10)");

    X10 other;
    other.setValue(8, 2, 4);
    // With values only, the id gets a v. A slot that doesn't follow the previous one is preceded
    // by its number and !.
    EXPECT_EQ(other.renderUrlString(), "8v(2!4)");
    EXPECT_EQ(other.renderMergedUrlString(&x), "5(abc*x*a'2b)(10)8v(2!4)");

    x.clearKey(5);
    x.clearValue(5);
    EXPECT_EQ(x.renderUrlString(), "");
    x.setKey(5, 1, "abc");
    EXPECT_EQ(x.renderUrlString(), "5(abc)");
}

TEST(X10Test, GapsAndQuoting) {
    // Quoting turns ' ) * ! into '0 '1 '2 '3. A later key replaces the earlier one, and an empty
    // key still renders its parentheses.
    struct Case {
        std::vector<std::pair<int, const char*>> keys;
        const char* out;
    } cases[] = {
        {{{1, "abc"}, {3, "c!"}}, "5(abc*3!c'3)"},
        {{{2, "b"}}, "5(2!b)"},
        {{{0, "x"}}, "5(0!x)"},
        {{{1, "it's (a) b*c!"}}, "5(it'0s (a'1 b'2c'3)"},
        {{{1, "a"}, {1, "later"}}, "5(later)"},
        {{{1, ""}}, "5()"},
        {{{1, "open game2"}, {2, "2"}, {3, "0"}}, "5(open game2*2*0)"},
    };
    for (auto& c : cases) {
        X10 x;
        for (auto& [n, t] : c.keys) x.setKey(5, n, std::string(t));
        EXPECT_EQ(x.renderUrlString(), c.out);
    }
}

TEST(X10Test, KeysAndValuesWithGap) {
    X10 x;
    x.setKey(5, 1, "a");
    x.setKey(5, 2, "b");
    x.setValue(5, 3, 7);
    EXPECT_EQ(x.renderUrlString(), "5(a*b)(3!7)");
}

TEST(X10Test, NullKeyIsStoredButAbsent) {
    X10 x;
    // A null key is kept but renders as a gap, so slot 2 gets its number.
    x.setKey(5, 1, std::nullopt);
    x.setKey(5, 2, "b");
    EXPECT_EQ(x.renderUrlString(), "5(2!b)");
    EXPECT_FALSE(x.getKey(5, 1).has_value());
}

TEST(X10Test, ValuesRefusedOrStored) {
    X10 x;
    // Fractions, NaN and positive infinity are refused and leave no data; -Infinity is kept and
    // printed as text.
    EXPECT_FALSE(x.setValue(5, 1, 2.5));
    EXPECT_FALSE(x.setValue(5, 1, NAN));
    EXPECT_FALSE(x.setValue(5, 1, INFINITY));
    EXPECT_FALSE(x.hasData());
    EXPECT_TRUE(x.setValue(5, 1, -3));
    EXPECT_EQ(x.getValue(5, 1), -3);
    EXPECT_TRUE(x.setValue(5, 2, -INFINITY));
    EXPECT_EQ(x.renderUrlString(), "5v(-3*-Infinity)");
    EXPECT_FALSE(x.getKey(5, 9).has_value());
    EXPECT_FALSE(x.getValue(6, 1).has_value());
}

TEST(X10Test, EmptyAndMergedOverSameProject) {
    X10 empty;
    EXPECT_EQ(empty.renderUrlString(), "");
    EXPECT_EQ(empty.renderMergedUrlString(nullptr), "");
    X10 a;
    a.setKey(5, 1, "mine");
    X10 b;
    b.setKey(5, 1, "theirs");
    // For a project set in both, the argument's key wins.
    EXPECT_EQ(a.renderMergedUrlString(&b), "5(theirs)");
}

TEST(X10Test, HasDataOnlyApproximatesTheAmount) {
    X10 x;
    x.setKey(5, 1, "a");
    x.setKey(5, 2, "b");
    x.setValue(5, 1, 1);
    x.clearKey(5);
    x.clearValue(5);
    // Clearing empties the text, yet hasData stays true.
    EXPECT_TRUE(x.hasData());
    EXPECT_EQ(x.renderUrlString(), "");
}
