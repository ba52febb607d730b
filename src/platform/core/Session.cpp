#include "platform/core/Session.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<SessionTier>& slotTiers() {
    static std::vector<SessionTier> tiers;
    return tiers;
}
}  // namespace

Session& Session::current() {
    // Never destroyed: parts end through end(), and at exit nothing needs them any more. What they
    // hold stays reachable, so the leak check does not count it.
    static Session* session = new Session();
    return *session;
}

std::size_t Session::registerSlot(SessionTier tier) {
    slotTiers().push_back(tier);
    return slotTiers().size() - 1;
}

void* Session::make(std::size_t slot, std::shared_ptr<void> part) {
    if (parts_.size() <= slot) parts_.resize(slot + 1);
    void* raw = part.get();
    parts_[slot] = std::move(part);
    made_.push_back(slot);
    return raw;
}

void Session::end() {
    if (ending_) return;
    ending_ = true;
    // A part's destructor may make a part again (a lower one, as a rule); passes repeat until none
    // is left, and a part made by a later pass ends in that pass.
    for (int pass = 0; pass < 8 && !made_.empty(); ++pass) {
        for (int tier = static_cast<int>(SessionTier::Game); tier >= 0; --tier) {
            for (std::size_t i = made_.size(); i-- > 0;) {
                if (i >= made_.size()) continue;
                const std::size_t slot = made_[i];
                if (static_cast<int>(slotTiers()[slot]) != tier) continue;
                made_.erase(made_.begin() + static_cast<std::ptrdiff_t>(i));
                // Moved out first, so the part's destructor finds its slot empty.
                std::shared_ptr<void> ending = std::move(parts_[slot]);
                ending.reset();
            }
        }
    }
    ending_ = false;
}

}  // namespace platform
