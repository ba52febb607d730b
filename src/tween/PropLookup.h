#pragma once
// A small name -> property record map (a tween's property lookup), also used as a plain set of
// names (properties to kill, properties taken over by other tweens). Tweens animate a handful of
// properties, so a flat list beats hashing.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tween {

struct PropTween;

class PropLookup {
public:
    struct Entry {
        std::string name;
        PropTween* record = nullptr;
    };

    bool has(std::string_view name) const { return find(name) != nullptr; }
    PropTween* get(std::string_view name) const {
        const Entry* e = find(name);
        return e ? e->record : nullptr;
    }
    void set(std::string_view name, PropTween* record) {
        for (auto& e : entries_)
            if (e.name == name) {
                e.record = record;
                return;
            }
        entries_.push_back(Entry{std::string(name), record});
    }
    bool remove(std::string_view name) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void clear() {
        entries_.clear();
        all = false;
        tempKill = false;
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // "Every property" (a target of a target list that lost all of them).
    bool all = false;
    // A kill request that must not be remembered as overwritten properties.
    bool tempKill = false;

private:
    const Entry* find(std::string_view name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<Entry> entries_;
};

}  // namespace tween
