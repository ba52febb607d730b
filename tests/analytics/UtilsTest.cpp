/*
 * Checks the analytics helpers: the domain hash, account validation, trimming, the 31-bit random
 * number and the time spans, which are in seconds.
 */
#include <gtest/gtest.h>

#include "analytics/Timespan.h"
#include "analytics/Utils.h"
#include "platform/time/RandomSource.h"

using analytics::Utils;

TEST(UtilsTest, CookieHashTable) {
    // A single character c hashes to c + c * 16384, and the empty text hashes to 1.
    struct Case {
        const char* in;
        int out;
    } cases[] = {
        {"abc", 37651568},
        {"", 1},
        {"a", 'a' + 'a' * 16384},
        {"~", '~' + '~' * 16384},
    };
    for (auto& c : cases) EXPECT_EQ(Utils::generateHash(c.in), c.out) << c.in;
}

TEST(UtilsTest, CookieHashIsNeverNegative) {
    std::string text;
    // 200 texts of growing length over printable characters, each checked for a non-negative hash.
    for (int i = 0; i < 200; ++i) {
        text += static_cast<char>('!' + i % 90);
        EXPECT_GE(Utils::generateHash(text), 0);
    }
    EXPECT_GE(Utils::generateHash("\xE2\x82\xAC\xF0\x9F\x98\x80 long text with symbols"), 0);
}

TEST(UtilsTest, AccountValidation) {
    // Only the shape is checked: upper-case UA, then exactly two dashes. The parts between may be
    // empty, but spaces, extra dashes and trailing text fail.
    struct Case {
        const char* in;
        bool ok;
    } cases[] = {
        {"UA-12345-6", true},   {"UA--", true},      {"UA-1-", true},     {"ua-12345-6", false},
        {"UA-123 45-6", false}, {"UA-1-2-3", false}, {"UA-12345", false}, {"XUA-1-2", false},
        {"UA-1-2 ", false},     {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(Utils::validateAccount(c.in), c.ok) << c.in;
}

TEST(UtilsTest, TrimEndsOrEverything) {
    EXPECT_EQ(Utils::trim(" \ta b\n"), "a b");
    // With true, whitespace is removed everywhere, not only at the ends.
    EXPECT_EQ(Utils::trim(" \ta b\n", true), "ab");
    EXPECT_EQ(Utils::trim(" \t\r\n"), "");
    EXPECT_EQ(Utils::trim(" \t\r\n", true), "");
    EXPECT_EQ(Utils::trim("a\tb", true), "ab");
    EXPECT_EQ(Utils::trim(""), "");
}

TEST(UtilsTest, RandomIsA31BitNumber) {
    // Draws are scaled to the 31-bit range: 0.5 gives 2^30, and a draw just under 1 gives
    // 2147483647.
    platform::setRandomSequence({0.999999999999, 0.0, 0.5});
    EXPECT_EQ(Utils::generate32bitRandom(), 2147483647);
    EXPECT_EQ(Utils::generate32bitRandom(), 0);
    EXPECT_EQ(Utils::generate32bitRandom(), 1073741824);
    platform::setRandomSource(nullptr);
}

TEST(UtilsTest, TimeSpansInMilliseconds) {
    // twoyears is 730 days, 63072000 s.
    EXPECT_EQ(analytics::Timespan::thirtyminutes * 1000, 1800000);
    EXPECT_EQ(analytics::Timespan::sixmonths * 1000, 15768000000.0);
    EXPECT_EQ(analytics::Timespan::twoyears * 1000, 63072000000.0);
}
