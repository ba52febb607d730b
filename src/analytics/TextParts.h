#pragma once
// Small text helpers of the analytics layer, with the language's semantics.

#include <string>
#include <string_view>
#include <vector>

namespace analytics {

// The language's String.split with a text separator (an empty text gives one piece).
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
std::string toLowerText(std::string_view text);
bool startsWithText(std::string_view text, std::string_view prefix);
// The runtime's default date text of a moment (epoch ms), in UTC.
std::string dateText(double epochMs);
std::string joinText(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace analytics
