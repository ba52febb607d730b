/*
 * Checks TrackerCache, a queue that records tracker calls made before a back end exists. It
 * replays them in order once its tracker member is set and flush is called. The mock derives from
 * TrackerCache and overrides the three replayed calls. InSequence makes the replay order part of
 * the check. The other tests cover the immediate answers given while nothing is attached, the
 * static not-ready error switch, and queuing by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "analytics/EventTracker.h"
#include "analytics/TrackerCache.h"

using namespace analytics;
using ::testing::_;
using ::testing::InSequence;

namespace {
class MockAPI : public TrackerCache {
public:
    MOCK_METHOD(void, setSampleRate, (double), (override));
    MOCK_METHOD(void, trackPageview, (const std::string&), (override));
    MOCK_METHOD(bool, trackEvent, (const OptionalText&, const OptionalText&, const OptionalText&, double),
                (override));
};
}  // namespace

TEST(TrackerCacheTest, RecordsAndReplaysInOrder) {
    auto target = std::make_shared<MockAPI>();
    TrackerCache queue;
    queue.setSampleRate(0.5);
    // Called with no page text; it is replayed as an empty text, as the expectation below shows.
    queue.trackPageview();
    EXPECT_TRUE(queue.trackEvent("", "a"));  // answers true even for a call the back end refuses
    EXPECT_EQ(queue.size(), 3u);
    // element reads the head of the queue without removing it, so the size stays 3.
    EXPECT_EQ(queue.element()->name, "setSampleRate");
    EXPECT_EQ(queue.size(), 3u);

    queue.flush();  // no target: nothing happens
    EXPECT_EQ(queue.size(), 3u);

    {
        InSequence order;
        EXPECT_CALL(*target, setSampleRate(0.5));
        EXPECT_CALL(*target, trackPageview(""));
        EXPECT_CALL(*target,
                    trackEvent(OptionalText(""), OptionalText("a"), OptionalText(), ::testing::IsNan()));
    }
    queue.tracker = target;
    queue.flush();
    EXPECT_TRUE(queue.isEmpty());
}

TEST(TrackerCacheTest, ImmediateAnswersAndTheNotReadyError) {
    TrackerCache queue;
    EXPECT_EQ(queue.getAccount(), "");
    EXPECT_FALSE(queue.getDetectTitle());
    EXPECT_EQ(queue.createEventTracker("x"), nullptr);
    EXPECT_EQ(queue.getServiceMode(), nullptr);
    EXPECT_TRUE(queue.isEmpty());
    // CACHE_THROW_ERROR is a static switch, so it is reset afterwards and other tests get the
    // plain immediate answers again.
    TrackerCache::CACHE_THROW_ERROR() = true;
    try {
        queue.getAccount();
        ADD_FAILURE() << "no error";
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "The tracker is not ready and you can use the 'getAccount' method for the moment.");
    }
    TrackerCache::CACHE_THROW_ERROR() = false;
}

TEST(TrackerCacheTest, EnqueueAndUnknownNames) {
    TrackerCache queue;
    // A missing name is refused, while an unknown name is still accepted and queued.
    EXPECT_FALSE(queue.enqueue(std::nullopt));
    EXPECT_TRUE(queue.enqueue("noSuchOperation", {1}));
    // Double negative: the queue's head has a value after the unknown name is queued.
    EXPECT_FALSE(queue.element().has_value() == false);
    auto target = std::make_shared<MockAPI>();
    queue.tracker = target;
    // Flushing an entry whose name matches no operation still empties the queue.
    queue.flush();
    EXPECT_TRUE(queue.isEmpty());
    queue.clear();
    EXPECT_FALSE(queue.element().has_value());
}
