#pragma once
// A small name -> property record map (a tween's property lookup), also used as a plain set of
// names (properties to kill, properties taken over by other tweens). Tweens animate a handful of
// properties, so a flat list (the first few inline) beats hashing.

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tween/PropName.h"

namespace tween {

struct PropTween;

class PropLookup {
public:
    struct Entry {
        PropName name;
        PropTween* record = nullptr;
    };
    static_assert(std::is_trivially_destructible_v<Entry>);

    PropLookup() = default;
    PropLookup(const PropLookup& other) { *this = other; }
    PropLookup& operator=(const PropLookup& other) {
        if (this == &other) return *this;
        all = other.all;
        tempKill = other.tempKill;
        for (std::size_t i = 0; i < other.inlineCount(); ++i) ::new (slot(i)) Entry(other.at(i));
        more_ = other.more_ ? std::make_unique<std::vector<Entry>>(*other.more_) : nullptr;
        count_ = other.count_;
        return *this;
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    PropTween* get(std::string_view name) const {
        const Entry* e = find(name);
        return e ? e->record : nullptr;
    }
    void set(std::string_view name, PropTween* record) {
        if (Entry* e = find(name)) {
            e->record = record;
            return;
        }
        add(name, record);
    }
    // Adds a name the lookup does not hold (the caller knows), without looking for it.
    void add(const PropName& name, PropTween* record) {
        assert(!find(name));
        if (count_ < kInline) {
            ::new (slot(count_)) Entry{name, record};
        } else {
            if (!more_) more_ = std::make_unique<std::vector<Entry>>();
            more_->push_back(Entry{name, record});
        }
        ++count_;
    }
    bool remove(std::string_view name) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (at(i).name != name) continue;
            for (std::size_t j = i + 1; j < count_; ++j) at(j - 1) = at(j);
            if (count_ > kInline) more_->pop_back();
            --count_;
            return true;
        }
        return false;
    }
    void clear() {
        more_.reset();
        count_ = 0;
        all = false;
        tempKill = false;
    }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const PropName& name(std::size_t i) const { return at(i).name; }

    // "Every property" (a target of a target list that lost all of them).
    bool all = false;
    // A kill request that must not be remembered as overwritten properties.
    bool tempKill = false;

private:
    // (The counts first, beside the flags: what a new lookup writes and a dying one reads is 16
    // bytes, next to the owner's fields.)
    std::uint32_t count_ = 0;
    std::unique_ptr<std::vector<Entry>> more_;  // the entries after the first kInline

    static constexpr std::size_t kInline = 4;  // tweens animate a handful of properties

    // The inline entries are built as names arrive, so a tween's lookup costs nothing for the
    // places it does not use; entries own nothing, so dropping a lookup does not read them.
    struct alignas(Entry) EntryStorage {
        unsigned char bytes[sizeof(Entry)];
    };
    void* slot(std::size_t i) { return &inline_[i]; }
    std::size_t inlineCount() const { return count_ < kInline ? count_ : kInline; }

    Entry& at(std::size_t i) {
        return i < kInline ? *std::launder(reinterpret_cast<Entry*>(&inline_[i])) : (*more_)[i - kInline];
    }
    const Entry& at(std::size_t i) const { return const_cast<PropLookup*>(this)->at(i); }
    Entry* find(std::string_view name) {
        for (std::size_t i = 0; i < count_; ++i)
            if (at(i).name == name) return &at(i);
        return nullptr;
    }
    const Entry* find(std::string_view name) const { return const_cast<PropLookup*>(this)->find(name); }

    std::array<EntryStorage, kInline> inline_;
};

}  // namespace tween
