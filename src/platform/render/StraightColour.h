#pragma once
// Canvas words are premultiplied 0xAARRGGBB: each colour channel is already scaled by alpha. The
// straight colour divides alpha out again, rounding to the nearest value as the drawing library
// does; a fully transparent word has no colour and gives 0.

#include <algorithm>
#include <cstdint>

namespace platform {

inline std::uint32_t straightColour(std::uint32_t word) {
    const std::uint32_t a = word >> 24;
    if (a == 0xFF) return word;
    if (a == 0) return 0;
    auto channel = [&](int shift) {
        const std::uint32_t c = (word >> shift) & 0xFF;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace platform
