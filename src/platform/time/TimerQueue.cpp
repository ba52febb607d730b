#include "platform/time/TimerQueue.h"

#include <algorithm>

#include "platform/core/Session.h"
#include "platform/time/Clock.h"

namespace platform {

TimerQueue& TimerQueue::current() {
    return Session::current().part<TimerQueue>();
}

TimerQueue::~TimerQueue() {
    clear();
}

void TimerQueue::schedule(const std::shared_ptr<Client>& timer, double dueMs) {
    for (auto& e : entries_) {
        if (e.timer == timer) {
            // Rescheduling keeps the timer's place among timers due at the same time.
            e.due = dueMs;
            return;
        }
    }
    entries_.push_back({timer, dueMs, nextSequence_++});
}

void TimerQueue::unschedule(const Client* timer) {
    std::erase_if(entries_, [timer](const Entry& e) { return e.timer.get() == timer; });
}

bool TimerQueue::isScheduled(const Client* timer) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [timer](const Entry& e) { return e.timer.get() == timer; });
}

double TimerQueue::dueTime(const Client* timer) const {
    for (auto& e : entries_)
        if (e.timer.get() == timer) return e.due;
    return -1;
}

void TimerQueue::runDue() {
    const double now = clock().nowMs();
    // Snapshot what is due now: timers started by a handler during this pass wait for the next frame.
    std::vector<Entry> due;
    for (auto& e : entries_)
        if (e.due <= now) due.push_back(e);
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& d : due) {
        // An earlier handler may have stopped, restarted or rescheduled this timer.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&d](const Entry& e) { return e.timer == d.timer; });
        if (it == entries_.end() || it->sequence != d.sequence || it->due != d.due) continue;
        d.timer->tick();
    }
}

void TimerQueue::clear() {
    auto dropped = std::move(entries_);
    entries_.clear();
    for (auto& e : dropped) e.timer->dropped();
}

}  // namespace platform
