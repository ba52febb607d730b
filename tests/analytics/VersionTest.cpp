/*
 * Checks Version's dotted text, parsing and packed number forms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analytics/Version.h"

using analytics::Version;

TEST(VersionTest, TextForms) {
    // Parts are capped per field: 15 for the first two, 255 for the third, 65535 for the fourth.
    // toString(4) pads with zeros.
    EXPECT_EQ(Version(1, 0, 1, 319).toString(), "1.0.1.319");
    EXPECT_EQ(Version(1, 2).toString(), "1.2");
    EXPECT_EQ(Version(1, 2).toString(4), "1.2.0.0");
    EXPECT_EQ(Version().toString(), "0");
    EXPECT_EQ(Version(20, 300, 300, 70000).toString(), "15.15.255.65535");
    EXPECT_EQ(Version(16).toString(4), "0.0.0.16");
}

TEST(VersionTest, FromStringTable) {
    // Non-numbers read as 0 and 0x1 as 1. Both -1 and 16 end as 15.
    struct Case {
        const char* in;
        const char* sep;
        const char* out;
    } cases[] = {
        {"10.1.52", ".", "10.1.52.0"}, {"5", ".", "5.0.0.0"}, {"abc.7", ".", "0.7.0.0"},
        {"-1.0", ".", "15.0.0.0"},     {"", ".", "0.0.0.0"},  {"16,0,0,304", ",", "15.0.0.304"},
        {"0x1.2", ".", "1.2.0.0"},
    };
    for (auto& c : cases) EXPECT_EQ(Version::fromString(c.in, c.sep).toString(4), c.out) << c.in;
}

TEST(VersionTest, PackedForm) {
    const Version v(1, 2, 3, 4);
    // valueOf packs the four parts into one number that fromNumber restores; a negative or NaN
    // number gives all zeros.
    EXPECT_TRUE(Version::fromNumber(v.valueOf()).equals(v));
    EXPECT_EQ(Version::fromNumber(-5).toString(4), "0.0.0.0");
    EXPECT_EQ(Version::fromNumber(NAN).toString(4), "0.0.0.0");
    EXPECT_TRUE(Version(1, 2, 3, 4).equals(Version(1, 2, 3, 4)));
    EXPECT_FALSE(Version(1, 2, 3, 4).equals(Version(1, 2, 3, 5)));
}
