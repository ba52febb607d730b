#include <gtest/gtest.h>

#include "platform/text/HtmlText.h"

using namespace platform;

TEST(TextPainterTest, ValidUtf8KeepsWellFormedTextAndReplacesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFFz", "a?z"},                // stray byte
        {"\xC3", "?"},                    // truncated sequence
        {"\xC0\xAF", "??"},               // overlong form
        {"\xED\xA0\x80", "???"},          // surrogate
        {"\xF4\x90\x80\x80", "????"},     // past U+10FFFF
        {std::string("a\0b", 3), "a?b"},  // NUL would end the text early
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(HtmlText::validUtf8(in), out);
}
