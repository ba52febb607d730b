/*
 * Checks the URI escaping and unescaping functions against tables of inputs, including malformed
 * escapes and broken UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/text/UriCodec.h"

using namespace platform;

TEST(UriCodecTest, EncodeComponentTable) {
    // encodeURIComponent escapes everything but letters, digits and the marks in the third pair.
    // Multi-byte UTF-8 is escaped one byte at a time in upper-case hex.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Level 1", "Level%201"},     {"a&b#c+d%e", "a%26b%23c%2Bd%25e"},   {"-_.!~*'()", "-_.!~*'()"},
        {"caf\xC3\xA9", "caf%C3%A9"}, {"\xF0\x9F\x98\x80", "%F0%9F%98%80"}, {"a=b;c/d?", "a%3Db%3Bc%2Fd%3F"},
    };
    for (auto& c : cases) EXPECT_EQ(encodeURIComponent(c.in), c.out) << c.in;
}

TEST(UriCodecTest, EncodeUriKeepsReservedCharacters) {
    // encodeURI keeps reserved characters such as / ? = & # but still escapes a space and the
    // percent sign.
    EXPECT_EQ(encodeURI("http://x.y/a b?c=d&e#f"), "http://x.y/a%20b?c=d&e#f");
    EXPECT_EQ(encodeURI("100%"), "100%25");
}

TEST(UriCodecTest, LoneSurrogatesAndBrokenUtf8BecomeReplacementCharacter) {
    // U+D800 written as UTF-8 bytes, a stray continuation byte, a truncated sequence.
    EXPECT_EQ(encodeURIComponent("\xED\xA0\x80"), "%EF%BF%BD%EF%BF%BD%EF%BF%BD");
    // Each byte that starts no valid sequence becomes one escaped replacement character.
    EXPECT_EQ(encodeURIComponent("a\x80z"), "a%EF%BF%BDz");
    EXPECT_EQ(encodeURI("\xC3"), "%EF%BF%BD");
}

TEST(UriCodecTest, DecodeUriTable) {
    // decodeURI decodes only unreserved characters and whole UTF-8 sequences. In %C3%41 the lead
    // byte lacks a valid continuation, so it stays escaped while %41 decodes alone.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a%20b", "a b"},
        {"%C3%A9", "\xC3\xA9"},
        {"%26%3D%2B%23", "%26%3D%2B%23"},  // reserved characters stay escaped
        {"100%", "100%"},                  // malformed sequences are kept literally
        {"%zz", "%zz"},
        {"%C3", "%C3"},
        {"%C3%41", "%C3A"},
        {"%ED%A0%80", "%ED%A0%80"},  // an encoded surrogate is not decoded
        {"%", "%"},
        {"%4", "%4"},
    };
    for (auto& c : cases) EXPECT_EQ(decodeURI(c.in), c.out) << c.in;
}

TEST(UriCodecTest, UnescapeTable) {
    // unescape reads %XX as a code point too, so %E9 and %u00E9 give the same UTF-8. A surrogate
    // pair joins into one character, and a lone one becomes the replacement.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"/shop?q=%41%20b", "/shop?q=A b"},
        {"%u00E9", "\xC3\xA9"},
        {"%E9", "\xC3\xA9"},
        {"%uD83D%uDE00", "\xF0\x9F\x98\x80"},
        {"%uD83D", "\xEF\xBF\xBD"},
        {"%u12", "%u12"},
        {"50%", "50%"},
    };
    for (auto& c : cases) EXPECT_EQ(unescape(c.in), c.out) << c.in;
}

TEST(UriCodecTest, RoundTripOfComponent) {
    const std::string text = "Level 3 & more #1 + 100% \xC3\xA9";
    EXPECT_EQ(decodeURI(encodeURIComponent("Level 3 \xC3\xA9")), "Level 3 \xC3\xA9");
    EXPECT_NE(encodeURIComponent(text).find("%26"), std::string::npos);
}
