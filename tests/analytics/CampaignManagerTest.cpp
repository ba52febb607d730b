/*
 * Checks how CampaignManager chooses between direct, tagged, organic and referral campaigns and
 * how it records them in the buffer's utmz. The fixture shares one Buffer across every decide
 * call, so each decision sees the record the earlier ones left. The flag is passed true for a hit
 * that opens a session and false for one inside it. The tracker text format is also tested on its
 * own, parsing stored text into fields and writing it back.
 */
#include <gtest/gtest.h>

#include "analytics/CampaignManager.h"
#include "analytics/MemoryRecordStorage.h"

using namespace analytics;

class CampaignManagerTest : public ::testing::Test {
protected:
    CampaignInfo decide(const std::string& referrer, const std::string& search, bool noSession) {
        // Each call builds a fresh manager over the shared buffer_, so only the buffer carries
        // state between decisions.
        CampaignManager manager(config_, debug_, buffer_, 1, referrer, 1000);
        return manager.getCampaignInformation(search, noSession);
    }
    ConfigurationRef config_ = std::make_shared<Configuration>();
    DebugConfigurationRef debug_ = std::make_shared<DebugConfiguration>();
    Buffer buffer_{config_, debug_, false, nullptr, std::make_shared<MemoryRecordStorage>()};
};

// With no referrer and no tags, a hit inside a session yields nothing, the first session records a
// direct campaign, and a later session leaves the existing record alone.
TEST_F(CampaignManagerTest, DirectOnTheFirstSessionOnly) {
    const CampaignInfo none = decide("", "", false);
    EXPECT_TRUE(none.isEmpty());
    const CampaignInfo first = decide("", "", true);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.isNew());
    EXPECT_EQ(buffer_.utmz().campaignTracking(), "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
    EXPECT_EQ(buffer_.utmz().campaignSessions(), 1);
    EXPECT_TRUE(decide("", "", true).isEmpty());  // a later session with the record present
}

TEST_F(CampaignManagerTest, TaggedOrganicAndReferral) {
    // Only utm_source is given, so name and medium fall back to (not set), stored with the space
    // escaped as %20.
    decide("", "?utm_source=news", true);
    EXPECT_EQ(buffer_.utmz().campaignTracking(), "utmcsr=news|utmccn=(not%20set)|utmcmd=(not%20set)");
    // The same campaign again in a new session: new, one more response.
    EXPECT_TRUE(decide("", "?utm_source=news", true).isNew());
    EXPECT_EQ(buffer_.utmz().responseCount(), 2);
    // Inside the session: repeated, record unchanged.
    const CampaignInfo repeated = decide("", "?utm_source=news", false);
    EXPECT_FALSE(repeated.isEmpty());
    EXPECT_FALSE(repeated.isNew());
    EXPECT_EQ(buffer_.utmz().responseCount(), 2);

    decide("http://search.yahoo.com/r?p=red+shoes", "", true);
    EXPECT_EQ(buffer_.utmz().campaignTracking(),
              "utmcsr=yahoo|utmccn=(organic)|utmcmd=organic|utmctr=red%20shoes");
    decide("http://www.friend.org/page", "", true);
    EXPECT_EQ(buffer_.utmz().campaignTracking(),
              "utmcsr=friend.org|utmccn=(referral)|utmcmd=referral|utmcct=/page");
}

TEST_F(CampaignManagerTest, NoOverrideWithoutRecordAndTrackerTextRoundTrip) {
    // utm_nooverride with no stored record yields an empty decision.
    EXPECT_TRUE(decide("", "?utm_source=a&utm_nooverride=1", true).isEmpty());
    CampaignTracker t;
    // Parsing the text and writing it back must give the same text, escaped space included.
    t.fromTrackerString("utmcsr=a%20b|utmccn=c|utmcmd=d|utmctr=e|utmcct=f|utmcid=g|utmgclid=h");
    CampaignTracker again;
    again.fromTrackerString(t.toTrackerString());
    EXPECT_EQ(again.toTrackerString(), t.toTrackerString());
    // "0" and an app: address count as invalid referrers; a bare host name does not.
    EXPECT_TRUE(CampaignManager::isInvalidReferrer("0"));
    EXPECT_TRUE(CampaignManager::isInvalidReferrer("app://x"));
    EXPECT_FALSE(CampaignManager::isInvalidReferrer("example.com"));
}

TEST_F(CampaignManagerTest, StoredCampaignTextIsReadBackFieldByField) {
    CampaignTracker t;
    t.fromTrackerString(
        "utmcsr=news|utmccn=spring|utmcmd=email|utmctr=red%20shoes|utmcct=banner|utmcid=7|utmgclid=g1");
    EXPECT_EQ(t.source, "news");
    EXPECT_EQ(t.name, "spring");
    EXPECT_EQ(t.medium, "email");
    EXPECT_EQ(t.term, "red shoes");
    EXPECT_EQ(t.content, "banner");
    EXPECT_EQ(t.id, "7");
    EXPECT_EQ(t.clickId, "g1");

    // A stored record of the same tagged campaign, with a term and a content: inside the session it
    // is a repeated response, which needs the stored text read back field by field.
    const std::string query =
        "?utm_source=news&utm_campaign=spring&utm_medium=email&utm_term=red%20shoes&utm_content=banner";
    decide("", query, true);
    // ASSERT, since the repeat check below only means something once the stored text is exactly
    // this.
    ASSERT_EQ(buffer_.utmz().campaignTracking(),
              "utmcsr=news|utmccn=spring|utmcmd=email|utmctr=red%20shoes|utmcct=banner");
    // The same campaign inside the session is recognised as a repeat, and the response count stays
    // at 1.
    const CampaignInfo repeated = decide("", query, false);
    EXPECT_FALSE(repeated.isEmpty());
    EXPECT_FALSE(repeated.isNew());
    EXPECT_EQ(buffer_.utmz().responseCount(), 1);
}

// getTrackerFromSearchString and hasNoOverride accept the query with or without a leading ? and in
// any parameter order; utm_nooverride=0 does not count, and an empty utm_source gives an empty
// source.
TEST_F(CampaignManagerTest, PageQueryReadsTheSameWithOrWithoutItsQuestionMark) {
    CampaignManager manager(config_, debug_, buffer_, 1, "", 1000);
    struct Case {
        const char* search;
        const char* source;
        bool noOverride;
    } cases[] = {
        {"?utm_source=a&utm_nooverride=1", "a", true},
        {"utm_source=a&utm_nooverride=1", "a", true},
        {"?utm_nooverride=1&utm_source=a", "a", true},
        {"?utm_nooverride=0&utm_source=", "", false},
        {"?", "", false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(manager.getTrackerFromSearchString(c.search).source, c.source) << c.search;
        EXPECT_EQ(manager.hasNoOverride(c.search), c.noOverride) << c.search;
    }
}
