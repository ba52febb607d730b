/*
 * Checks how Buffer loads, expires, writes through and flushes its tracking records against an
 * in-memory storage under a virtual clock. The fixture swaps in the virtual clock for each test
 * and restores the previous one afterwards. Each test opens a Buffer and then compares its record
 * accessors with the storage's own view: get for values written at once, flushed for what the last
 * save put out, and flushCount for the number of saves.
 */
#include <gtest/gtest.h>

#include "analytics/Buffer.h"
#include "analytics/MemoryRecordStorage.h"
#include "platform/core/Trace.h"
#include "platform/time/Clock.h"

using namespace analytics;

class BufferTest : public ::testing::Test {
protected:
    // setClock returns the clock it replaces, which TearDown puts back so the virtual clock does
    // not outlive the test.
    void SetUp() override { previous_ = platform::setClock(clock_); }
    void TearDown() override { platform::setClock(previous_); }

    // Non-volatile buffer with no initial data, so every record goes through storage_.
    std::unique_ptr<Buffer> open() {
        return std::make_unique<Buffer>(config_, debug_, false, nullptr, storage_);
    }
    // Builds the object form a record has in storage, letting a test seed storage before the
    // Buffer reads it.
    platform::ObjectRef storedForm(std::initializer_list<std::pair<const char*, platform::Value>> fields) {
        auto o = std::make_shared<platform::Object>();
        for (auto& [k, v] : fields) o->set(k, v);
        return o;
    }

    std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>(1.7e12);
    std::shared_ptr<platform::Clock> previous_;
    ConfigurationRef config_ = std::make_shared<Configuration>();
    DebugConfigurationRef debug_ = std::make_shared<DebugConfiguration>();
    std::shared_ptr<MemoryRecordStorage> storage_ = std::make_shared<MemoryRecordStorage>();
};

TEST_F(BufferTest, FirstRunMakesNothingAndSavesNothing) {
    auto buffer = open();
    EXPECT_FALSE(buffer->hasUTMA());
    EXPECT_FALSE(buffer->hasUTMB());
    EXPECT_EQ(storage_->flushCount(), 0);
}

// A utmc found in storage at open is not kept: it is deleted there, and one flush persists the
// deletion.
TEST_F(BufferTest, StaleMarkerIsDeletedAndSaved) {
    storage_->set("utmc", storedForm({{"domainHash", 1}}));
    auto buffer = open();
    EXPECT_FALSE(buffer->hasUTMC());
    EXPECT_TRUE(storage_->get("utmc").isUndefined());
    EXPECT_EQ(storage_->flushCount(), 1);
}

// utma expires 1000 ms after now and survives; utmb expired 1 ms before now, so it is removed,
// traced in geek mode and flushed once.
TEST_F(BufferTest, ExpiredSessionIsDroppedLiveVisitorKept) {
    const double now = clock_->epochMs();
    storage_->set("utma", storedForm({{"domainHash", 1}, {"sessionId", 5}, {"expiration", now + 1000}}));
    storage_->set("utmb", storedForm({{"domainHash", 1}, {"trackCount", 3}, {"expiration", now - 1}}));
    debug_->traceOutput = true;
    debug_->setVerbose(true);
    debug_->setMode("geek");
    platform::TraceCapture capture;
    auto buffer = open();
    EXPECT_TRUE(buffer->hasUTMA());
    EXPECT_FALSE(buffer->hasUTMB());
    EXPECT_TRUE(storage_->get("utmb").isUndefined());
    EXPECT_TRUE(capture.contains("UTMB has expired"));
    EXPECT_EQ(storage_->flushCount(), 1);
    EXPECT_EQ(buffer->utma().sessionId(), 5);
}

// A field set on utma reaches storage at once without any flush, while utmc is never written.
TEST_F(BufferTest, RecordsWriteThroughButMarkerNever) {
    auto buffer = open();
    buffer->utma().setSessionId(9);
    buffer->utmc().setDomainHash(1);
    EXPECT_EQ(storage_->get("utma").asObject()->get("sessionId").toNumber(), 9);
    EXPECT_TRUE(storage_->get("utmc").isUndefined());
    EXPECT_EQ(storage_->flushCount(), 0);
}

// resetCurrentSession drops utmb and utmc and flushes once; calling utmc() afterwards creates the
// marker again.
TEST_F(BufferTest, ResetCurrentSessionDropsAndSaves) {
    auto buffer = open();
    buffer->utmb().setTrackCount(1);
    buffer->utmc().setDomainHash(1);
    buffer->resetCurrentSession();
    EXPECT_FALSE(buffer->hasUTMB());
    EXPECT_FALSE(buffer->hasUTMC());
    EXPECT_TRUE(storage_->flushed()->get("utmb").isUndefined());
    EXPECT_EQ(storage_->flushCount(), 1);
    buffer->utmc();
    EXPECT_TRUE(buffer->hasUTMC());
}

// updateUTMA on an empty utma leaves it empty. Once currentTime is 10, updateUTMA(50) moves 10 to
// lastTime, sets currentTime to 50 and counts session 1; the next call makes it 2.
TEST_F(BufferTest, UpdateUtmaStartsANewSession) {
    auto buffer = open();
    buffer->updateUTMA(50);
    EXPECT_TRUE(buffer->utma().isEmpty());
    buffer->utma().setCurrentTime(10);
    buffer->updateUTMA(50);
    EXPECT_EQ(buffer->utma().sessionCount(), 1);
    EXPECT_EQ(buffer->utma().lastTime(), 10);
    EXPECT_EQ(buffer->utma().currentTime(), 50);
    buffer->updateUTMA(60);
    EXPECT_EQ(buffer->utma().sessionCount(), 2);
}

TEST_F(BufferTest, GenuineWithoutHashRecord) {
    auto buffer = open();
    EXPECT_TRUE(buffer->isGenuine());
    EXPECT_FALSE(buffer->hasUTMA());
    buffer->generateCookiesHash();
    EXPECT_TRUE(buffer->hasUTMV());
}

// With storage failing, save reports the failure through the trace.
TEST_F(BufferTest, FailedFlushIsReported) {
    debug_->traceOutput = true;
    storage_->setFailing(true);
    auto buffer = open();
    platform::TraceCapture capture;
    buffer->save();
    EXPECT_TRUE(capture.contains("## Error...Could not write SharedObject to disk ##"));
}

// With the volatile flag set, records go into the supplied data object next to its existing keys,
// and neither save nor resetCurrentSession reaches storage.
TEST_F(BufferTest, VolatileModeKeepsEverythingInMemory) {
    auto data = std::make_shared<platform::Object>();
    data->set("x", 1);
    Buffer buffer(config_, debug_, true, data, storage_);
    buffer.utma().setSessionId(3);
    buffer.save();
    buffer.resetCurrentSession();
    EXPECT_EQ(storage_->flushCount(), 0);
    EXPECT_TRUE(storage_->get("utma").isUndefined());
    EXPECT_TRUE(buffer.volatileData()->has("utma"));
    EXPECT_TRUE(buffer.volatileData()->has("x"));
}
