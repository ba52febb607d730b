#pragma once
// The look of a run of text: what a style-sheet rule or a formatting tag sets. Unset members leave
// the enclosing run's value.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct TextStyle {
    std::optional<std::uint32_t> color;
    std::optional<std::string> family;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<double> marginLeft;
    std::optional<double> marginRight;

    // Members set here replace those of `base`.
    TextStyle over(const TextStyle& base) const;
};

}  // namespace platform
