/*
 * Records are shared so that a channel can keep updating its own record after it is logged; both
 * the record deque and each volume list are trimmed at their bounds.
 */
#include "platform/sound/SoundLog.h"

namespace platform {

void SoundRecord::pushVolume(double v) {
    // At 1024 steps, the 512 after the first are erased, so the volume set at play() stays first
    // and back() stays current.
    if (volumes.size() >= SoundLog::kMaxVolumeSteps)
        volumes.erase(volumes.begin() + 1,
                      volumes.begin() + 1 + SoundLog::kMaxVolumeSteps / 2);  // keep the first
    volumes.push_back(v);
}

std::shared_ptr<SoundRecord> SoundLog::add(SoundRecord record) {
    if (records_.size() >= kMaxRecords) records_.pop_front();
    records_.push_back(std::make_shared<SoundRecord>(std::move(record)));
    return records_.back();
}

std::vector<std::shared_ptr<SoundRecord>> SoundLog::byName(const std::string& name) const {
    std::vector<std::shared_ptr<SoundRecord>> out;
    for (auto& r : records_)
        if (r->name == name) out.push_back(r);
    return out;
}

std::shared_ptr<SoundRecord> SoundLog::last(const std::string& name) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if ((*it)->name == name) return *it;
    return nullptr;
}

}  // namespace platform
