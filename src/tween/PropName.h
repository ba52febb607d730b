#pragma once
// The name of a tweened property as records and lookups keep it. Property names are short, so a
// name of up to 23 characters lives in place and owns no memory: records and lookup entries are
// made by copying bytes and dropped without reading them. A longer name points into a table that
// keeps each such name once for the run.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace tween {

class PropName {
public:
    PropName() noexcept : size_(0) {}
    PropName(std::string_view name) { assign(name); }  // NOLINT: names convert from text freely
    PropName& operator=(std::string_view name) {
        assign(name);
        return *this;
    }

    std::string_view view() const noexcept {
        return size_ == kLong ? std::string_view(*longName())
                              : std::string_view(reinterpret_cast<const char*>(chars_), size_);
    }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const noexcept { return size_ == 0; }
    friend bool operator==(const PropName& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const PropName& a, const PropName& b) noexcept { return a.view() == b.view(); }

private:
    static constexpr std::size_t kInline = 23;
    static constexpr unsigned char kLong = 0xFF;

    void assign(std::string_view name) {
        if (name.size() <= kInline) {
            std::memmove(chars_, name.data(), name.size());  // (may be this name's own text)
            size_ = static_cast<unsigned char>(name.size());
        } else {
            const std::string* held = &kept(name);
            std::memcpy(chars_, &held, sizeof held);
            size_ = kLong;
        }
    }
    // The table's copy of a long name.
    static const std::string& kept(std::string_view name);

    const std::string* longName() const noexcept {
        const std::string* held;
        std::memcpy(&held, chars_, sizeof held);
        return held;
    }

    // (Bytes only, so the name is 24 bytes: a long name's pointer is copied into `chars_`. Bytes
    // past the text are never read, and copying them is well defined for unsigned characters.)
    unsigned char chars_[kInline];
    unsigned char size_;
};

static_assert(sizeof(PropName) == 24);
static_assert(std::is_trivially_copyable_v<PropName> && std::is_trivially_destructible_v<PropName>);

}  // namespace tween
