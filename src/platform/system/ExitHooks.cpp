#include "platform/system/ExitHooks.h"

#include <utility>
#include <vector>

#include "platform/core/Session.h"

namespace platform {

namespace {
struct Entry {
    ExitHooks::Id id;
    std::function<void()> hook;
};
// Hooks belong to the session: one that ends without running them forgets them.
struct Hooks {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::vector<Entry> list;
};
std::vector<Entry>& entries() {
    return Session::current().part<Hooks>().list;
}
// Ids are never reused, so a stale id from an ended session removes nothing.
ExitHooks::Id nextId = 1;
}  // namespace

ExitHooks::Id ExitHooks::add(std::function<void()> hook) {
    Id id = nextId++;
    entries().push_back({id, std::move(hook)});
    return id;
}

void ExitHooks::remove(Id id) {
    auto& list = entries();
    std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

void ExitHooks::run() {
    // Taken out first, so a hook that adds or removes hooks never invalidates this walk.
    while (!entries().empty()) {
        std::vector<Entry> batch = std::exchange(entries(), {});
        for (auto& e : batch)
            if (e.hook) e.hook();
    }
}

std::size_t ExitHooks::size() {
    return entries().size();
}

}  // namespace platform
