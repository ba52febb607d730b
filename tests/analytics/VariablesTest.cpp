/*
 * Checks how Variables orders, parses, merges and prints its name=value pairs.
 */
#include <gtest/gtest.h>

#include "analytics/Variables.h"

using analytics::Variables;

TEST(VariablesTest, PreSortPostOrder) {
    Variables v;
    v.set("utmp", "/x");
    v.set("utmac", "UA-1-1");
    v.set("utmwv", "4.3as");
    v.set("utmcc", "c");
    v.set("utmn", "5");
    // Names in pre move to the front in pre's order, skipping those not set. Names in post go
    // last, and the rest keep their insertion order.
    v.pre = {"utmwv", "utmn",  "utmhn", "utmt",  "utme",   "utmcs", "utmsr", "utmsc",
             "utmul", "utmje", "utmfl", "utmdt", "utmhid", "utmr",  "utmp"};
    v.post = {"utmcc"};
    EXPECT_EQ(v.toString(), "utmwv=4.3as&utmn=5&utmp=/x&utmac=UA-1-1&utmcc=c");
}

TEST(VariablesTest, PrefixTestMovesLongerNamesToo) {
    Variables v;
    v.set("b", "1");
    v.set("utmpx", "2");
    v.set("utmp", "3");
    v.pre = {"utmp"};
    // Each match is moved to the front in turn, so the later one ends first.
    EXPECT_EQ(v.toString(), "utmpx=2&utmp=3&b=1");
}

TEST(VariablesTest, DecodeJoinAndEncode) {
    // Parsing decodes escapes and drops a pair with no =. It keeps d's value only up to the second
    // =.
    Variables v("a=1&b=x%20y&c&d=e=f");
    EXPECT_EQ(v.get("a"), "1");
    EXPECT_EQ(v.get("b"), "x y");
    EXPECT_FALSE(v.has("c"));
    EXPECT_EQ(v.get("d"), "e");
    Variables w;
    w.set("a", "2");
    w.set("z", "a b");
    // join overwrites a and appends z; URIencode escapes values on output.
    v.join(w);
    v.URIencode = true;
    EXPECT_EQ(v.toString(), "a=2&b=x%20y&d=e&z=a%20b");
    EXPECT_EQ(Variables().toString(), "");
}
