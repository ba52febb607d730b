#pragma once
// What the headless mixer played: one record per started channel, newest last, so tests and the
// headless runner can check sounds without audio output. Bounded: the oldest records and the
// oldest volume steps of a record are dropped past the limits.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundRecord.h"

namespace platform {

class SoundLog {
public:
    static constexpr std::size_t kMaxRecords = 4096;
    static constexpr std::size_t kMaxVolumeSteps = 1024;

    std::shared_ptr<SoundRecord> add(SoundRecord record);
    const std::deque<std::shared_ptr<SoundRecord>>& records() const { return records_; }
    // Records of one sound class, oldest first.
    std::vector<std::shared_ptr<SoundRecord>> byName(const std::string& name) const;
    // The most recent record of the sound class, or null.
    std::shared_ptr<SoundRecord> last(const std::string& name) const;
    void clear() { records_.clear(); }

private:
    std::deque<std::shared_ptr<SoundRecord>> records_;
};

}  // namespace platform
