/*
 * Small text helpers for splitting, lower-casing, prefix tests, joining and UTC date formatting,
 * used by the analytics code.
 */
#include "analytics/TextParts.h"

#include <cctype>
#include <cmath>
#include <ctime>

namespace analytics {

// Every separator produces a cut, so empty pieces are kept. For example, "a..b" split on "." gives
// "a", "" and "b". An empty text gives one empty piece.
std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        // The search resumes after the whole separator, so a separator of several characters never
        // overlaps itself.
        start = at + separator.size();
    }
}

std::string toLowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool startsWithText(std::string_view text, std::string_view prefix) {
    // When the prefix is longer than the text, substr returns the whole text, so the comparison is
    // false and nothing throws.
    return text.substr(0, prefix.size()) == prefix;
}

std::string joinText(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The separator goes only between pieces. An empty vector gives "" and a single piece is
        // returned unchanged.
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string dateText(double epochMs) {
    // floor, rather than truncation, keeps moments before the epoch on the right second. For
    // example, -1 ms becomes -1 s.
    const auto seconds = static_cast<std::time_t>(std::floor(epochMs / 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S GMT %Y", &tm);
    return text;
}

}  // namespace analytics
