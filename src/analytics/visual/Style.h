#pragma once
// The colours, corner radius and style sheet every widget of the debug panel shares.

#include <cstdint>
#include <string>

#include "platform/text/StyleSheet.h"

namespace analytics {

class Style {
public:
    static constexpr std::uint32_t failureColor = 0xFF0000;
    static constexpr std::uint32_t borderColor = 0x555555;
    static constexpr std::uint32_t backgroundColor = 0xCCCCCC;
    static constexpr int roundedCorner = 6;
    static constexpr std::uint32_t warningColor = 0xCC0000;
    static constexpr std::uint32_t infoColor = 0xFFFF99;
    static constexpr std::uint32_t alertColor = 0xFFCC00;
    static constexpr std::uint32_t successColor = 0x00FF00;

    // The style sheet parsed from `defaultSheet()`, made on first use.
    static const platform::StyleSheetRef& sheet();
    static const std::string& defaultSheet();
};

}  // namespace analytics
