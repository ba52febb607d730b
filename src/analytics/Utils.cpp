/*
 * Works on text and numbers for the tracker. The domain hash first turns UTF-8 into UTF-16 code
 * units, then folds them from last to first. Random numbers come from the platform source. The
 * account check and trim scan characters by hand.
 */
#include "analytics/Utils.h"

#include <cmath>
#include <vector>

#include "platform/time/RandomSource.h"

namespace analytics {

namespace {

bool isWhitespace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The UTF-16 code units of UTF-8 text, as the hash walks them.
std::vector<std::uint16_t> utf16Units(std::string_view s) {
    std::vector<std::uint16_t> units;
    units.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // A lead byte that is not valid, or whose sequence runs past the end, gives U+FFFD and
        // consumes a single byte.
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        int len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0 && i + 1 < s.size()) {
            cp = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0 && i + 2 < s.size()) {
            cp = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0 && i + 3 < s.size()) {
            cp = ((b0 & 0x07) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3F);
            len = 4;
        }
        i += len;
        // Code points above the BMP become surrogate pairs: U+1F600 gives 0xD83D, 0xDC00 + 0x200 =
        // 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(cp));
        }
    }
    return units;
}

}  // namespace

std::int32_t Utils::generateHash(std::string_view input) {
    // An empty input returns 1 before any folding.
    if (input.empty()) return 1;
    const auto units = utf16Units(input);
    std::uint32_t h = 0;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const std::uint32_t c = *it;
        // Keeps the shifted hash within 28 bits, then adds the unit twice, once shifted left by
        // 14. Example: "a" (97) gives 97 + 1589248 = 1589345; its bits above 21 are zero, so the
        // next line leaves it unchanged.
        h = ((h << 6) & 0x0FFFFFC0u) + c + (c << 14);
        h ^= (h >> 21) & 0x7Fu;
    }
    return static_cast<std::int32_t>(h);
}

std::int32_t Utils::generate32bitRandom() {
    // random() is below 1, so the result runs from 0 to 2147483647 and fits a positive int32.
    return static_cast<std::int32_t>(std::round(random() * 2147483647.0));
}

bool Utils::validateAccount(std::string_view account) {
    // "UA-123-4" passes; "UA-1234" fails for having no second hyphen, and "UA--" passes with both
    // runs empty.
    if (account.size() < 4 || account.substr(0, 3) != "UA-") return false;
    int hyphens = 0;
    for (char c : account.substr(3)) {
        if (c == '-')
            ++hyphens;
        else if (c < '0' || c > '9')
            return false;
    }
    return hyphens == 1;
}

std::string Utils::trim(std::string_view raw, bool everything) {
    if (everything) {
        std::string out;
        for (char c : raw)
            if (!isWhitespace(c)) out += c;
        return out;
    }
    // Without everything, only the leading and trailing runs are cut; an all-whitespace input
    // gives "".
    std::size_t left = 0;
    while (left < raw.size() && isWhitespace(raw[left])) ++left;
    std::size_t right = raw.size();
    while (right > left && isWhitespace(raw[right - 1])) --right;
    return std::string(raw.substr(left, right - left));
}

double Utils::random() {
    return platform::random();
}

}  // namespace analytics
