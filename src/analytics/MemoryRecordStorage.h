#pragma once
// Record storage held in memory. It remembers what was last flushed, so tests can start a "next
// run" from exactly what a real store would have written.

#include <memory>

#include "analytics/RecordStorage.h"
#include "platform/value/Object.h"

namespace analytics {

class MemoryRecordStorage : public RecordStorage {
public:
    MemoryRecordStorage() = default;
    // Starts with a copy of another storage's flushed data.
    explicit MemoryRecordStorage(const platform::ObjectRef& flushed);

    platform::Value get(const std::string& key) const override { return data_->get(key); }
    void set(const std::string& key, const platform::Value& value) override { data_->set(key, value); }
    void remove(const std::string& key) override { data_->remove(key); }
    FlushStatus flush() override;

    const platform::ObjectRef& data() const { return data_; }
    const platform::ObjectRef& flushed() const { return flushed_; }
    int flushCount() const { return flushCount_; }
    // The next flushes fail (a full disk, say).
    void setFailing(bool failing) { failing_ = failing; }

private:
    platform::ObjectRef data_ = std::make_shared<platform::Object>();
    platform::ObjectRef flushed_ = std::make_shared<platform::Object>();
    int flushCount_ = 0;
    bool failing_ = false;
};

}  // namespace analytics
