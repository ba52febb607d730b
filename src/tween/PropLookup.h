#pragma once
// A small name -> property record map (a tween's property lookup), also used as a plain set of
// names (properties to kill, properties taken over by other tweens). Tweens animate a handful of
// properties, so a flat list (the first few inline) beats hashing.

#include <array>
#include <cassert>
#include <new>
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

    PropLookup() = default;
    PropLookup(const PropLookup& other) : all(other.all), tempKill(other.tempKill), more_(other.more_) {
        for (std::size_t i = 0; i < other.inlineCount(); ++i) ::new (slot(i)) Entry(other.at(i));
        count_ = other.count_;
    }
    PropLookup& operator=(const PropLookup& other) {
        if (this != &other) {
            PropLookup copy(other);
            clear();
            all = copy.all;
            tempKill = copy.tempKill;
            for (std::size_t i = 0; i < copy.inlineCount(); ++i) ::new (slot(i)) Entry(std::move(copy.at(i)));
            more_ = std::move(copy.more_);
            count_ = copy.count_;
        }
        return *this;
    }
    ~PropLookup() { destroyInline(); }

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
    void add(std::string_view name, PropTween* record) {
        assert(!find(name));
        if (count_ < kInline)
            ::new (slot(count_)) Entry{std::string(name), record};
        else
            more_.push_back(Entry{std::string(name), record});
        ++count_;
    }
    bool remove(std::string_view name) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (at(i).name != name) continue;
            for (std::size_t j = i + 1; j < count_; ++j) at(j - 1) = std::move(at(j));
            if (count_ > kInline)
                more_.pop_back();
            else
                at(count_ - 1).~Entry();
            --count_;
            return true;
        }
        return false;
    }
    void clear() {
        destroyInline();
        more_.clear();
        count_ = 0;
        all = false;
        tempKill = false;
    }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const std::string& name(std::size_t i) const { return at(i).name; }

    // "Every property" (a target of a target list that lost all of them).
    bool all = false;
    // A kill request that must not be remembered as overwritten properties.
    bool tempKill = false;

private:
    static constexpr std::size_t kInline = 4;  // tweens animate a handful of properties

    // The inline entries are built as names arrive, so a tween's lookup costs nothing for the
    // places it does not use (not even at its construction and destruction).
    struct alignas(Entry) EntryStorage {
        unsigned char bytes[sizeof(Entry)];
    };
    void* slot(std::size_t i) { return &inline_[i]; }
    std::size_t inlineCount() const { return count_ < kInline ? count_ : kInline; }
    void destroyInline() {
        for (std::size_t i = 0; i < inlineCount(); ++i) at(i).~Entry();
    }

    Entry& at(std::size_t i) {
        return i < kInline ? *std::launder(reinterpret_cast<Entry*>(&inline_[i])) : more_[i - kInline];
    }
    const Entry& at(std::size_t i) const { return const_cast<PropLookup*>(this)->at(i); }
    Entry* find(std::string_view name) {
        for (std::size_t i = 0; i < count_; ++i)
            if (at(i).name == name) return &at(i);
        return nullptr;
    }
    const Entry* find(std::string_view name) const { return const_cast<PropLookup*>(this)->find(name); }

    std::array<EntryStorage, kInline> inline_;
    std::size_t count_ = 0;
    std::vector<Entry> more_;
};

}  // namespace tween
