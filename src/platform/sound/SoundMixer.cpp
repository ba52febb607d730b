/*
 * Holds the session's playing channels and ends them by the clock: update() collects the channels
 * that are past their end, removes them from the list, and only then finishes each one and
 * dispatches SOUND_COMPLETE. Listeners therefore see a list that no longer holds them.
 */
#include "platform/sound/SoundMixer.h"

#include <algorithm>

#include "platform/core/Session.h"
#include "platform/sound/SoundChannel.h"
#include "platform/time/Clock.h"

namespace platform {

SoundMixer& SoundMixer::current() {
    return Session::current().part<SoundMixer>();
}

SoundMixer::~SoundMixer() {
    reset();
}

void SoundMixer::update() {
    const double now = clock().nowMs();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto& c : playing_)
        if (c->endTime() <= now) ended.push_back(c);
    if (ended.empty()) return;
    // stable_sort keeps channels with equal end times in the order they were added.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const auto& a, const auto& b) { return a->endTime() < b->endTime(); });
    for (auto& c : ended) remove(c.get());
    for (auto& c : ended) {
        c->finish();
        c->dispatchEvent(SoundChannel::SOUND_COMPLETE);
    }
}

void SoundMixer::stopAll() {
    // Iterates over a copy, because each stop() removes its channel from playing_ through
    // release().
    auto channels = playing_;
    for (auto& c : channels) c->stop();
}

void SoundMixer::reset() {
    auto channels = std::move(playing_);
    playing_.clear();
    for (auto& c : channels) {
        // The fields are cleared directly, so stop() is not called and no record is marked
        // stopped.
        c->playing_ = false;
        c->holder_ = nullptr;
    }
    log_.clear();
}

void SoundMixer::add(const std::shared_ptr<SoundChannel>& channel) {
    channel->holder_ = this;
    playing_.push_back(channel);
}

void SoundMixer::release(const SoundChannel* channel) {
    remove(channel);
}

void SoundMixer::remove(const SoundChannel* channel) {
    std::erase_if(playing_, [channel](const auto& c) { return c.get() == channel; });
}

}  // namespace platform
