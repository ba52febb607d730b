/*
 * Checks Organic, which holds search sources with their keyword parameter plus lists of ignored
 * keywords and ignored referrals. The first test covers source matching and duplicate sources. The
 * second covers duplicate ignored keywords, the error switch and clear. The third pulls a keyword
 * out of a query text.
 */
#include <gtest/gtest.h>

#include "analytics/Organic.h"

using analytics::Organic;
using analytics::OrganicError;

TEST(OrganicTest, SourcesAreCaseInsensitiveAndFirstEntryWins) {
    Organic o;
    o.addSource("Google", "Q");
    // Same name in another case counts as the same source, so the count stays 1.
    o.addSource("google", "q");
    EXPECT_EQ(o.count(), 1u);
    o.addSource("aol", "query");
    o.addSource("aol", "encquery");
    o.addSource("aol", "q");
    ASSERT_NE(o.getReferrerByName("aol"), nullptr);
    // Later entries for "aol" are dropped, so the first keyword parameter is the one kept.
    EXPECT_EQ(o.getReferrerByName("aol")->keyword(), "query");
    EXPECT_FALSE(o.match(""));
    EXPECT_TRUE(o.match("AOL"));
    EXPECT_EQ(o.getReferrerByName("bing"), nullptr);
}

TEST(OrganicTest, IgnoredEntriesAndErrors) {
    Organic o;
    o.addIgnoredKeyword("cheap");
    o.addIgnoredKeyword("cheap");
    EXPECT_EQ(o.ignoredKeywordsCount(), 1u);
    // throwErrors returns a static switch that every Organic shares, so it is switched off again
    // below before later tests run.
    Organic::throwErrors() = true;
    try {
        o.addIgnoredKeyword("cheap");
        ADD_FAILURE() << "no error";
    } catch (const OrganicError& e) {
        EXPECT_STREQ(e.what(), "\"cheap\" already exists, we don't add it.");
    }
    Organic::throwErrors() = false;
    o.addIgnoredReferral("Example.com");
    EXPECT_TRUE(o.isIgnoredReferral("Example.com"));
    // Referrals, unlike sources, compare with case.
    EXPECT_FALSE(o.isIgnoredReferral("example.com"));
    o.clear();
    EXPECT_EQ(o.ignoredKeywordsCount() + o.ignoredReferralsCount() + o.count(), 0u);
}

TEST(OrganicTest, KeywordFromQuery) {
    // Both "+" and "%20" decode to a blank.
    EXPECT_EQ(Organic::getKeywordValueFromPath("q", "?q=a+b%20c&x=1"), "a b c");
    EXPECT_EQ(Organic::getKeywordValueFromPath("q", "?x=1"), std::nullopt);
    // "aq=" passes the substring test but the exact key is missing.
    EXPECT_EQ(Organic::getKeywordValueFromPath("q", "?aq=1"), std::nullopt);
}
