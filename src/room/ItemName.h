#pragma once
// Item clips are the world's children named "d" followed by a canonical decimal number ("d7",
// "d12"; not "d07", "d", "hand" or "d1a"): the number is the item's ItemNumber.

#include <optional>
#include <string_view>

namespace room {

inline constexpr int kMaxItemNumber = 100000;

// The item number of an instance name, or nothing when the name is not an item's.
constexpr std::optional<int> itemNumberOf(std::string_view name) {
    if (name.size() < 2 || name.front() != 'd') return std::nullopt;
    const std::string_view digits = name.substr(1);
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > kMaxItemNumber) return std::nullopt;
    }
    return n;
}

}  // namespace room
