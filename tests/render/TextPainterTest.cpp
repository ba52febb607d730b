#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/TextPainter.h"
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

namespace {

constexpr int kWidth = 240, kHeight = 80;

// A label drawn in black on a fresh transparent canvas, one pixel per unit: the canvas's bytes.
std::vector<std::uint8_t> labelPicture(TextPainter& painter, double size) {
    Canvas canvas(kWidth, kHeight);
    const PlaneMap flat(Homography{}, Viewport{0, 0, kWidth, kHeight, 1});
    const Rect whole{0, 0, kWidth, kHeight};
    painter.drawLabel(canvas.context(), flat, whole, 3, "Quorv Tolv", size, Tint{0, 0, 0, 1}, 0, whole);
    const std::uint8_t* pixels = canvas.pixels();
    return {pixels, pixels + static_cast<std::size_t>(canvas.stride()) * kHeight};
}

// How many rows of the picture hold ink.
int inkedRows(const std::vector<std::uint8_t>& picture) {
    const std::size_t stride = picture.size() / kHeight;
    int rows = 0;
    for (std::size_t y = 0; y < kHeight; ++y) {
        bool inked = false;
        for (std::size_t x = 0; x < stride && !inked; ++x) inked = picture[y * stride + x] != 0;
        rows += inked;
    }
    return rows;
}

}  // namespace

// The painter keeps a label's layout from one draw to the next: one text at two sizes is two
// layouts, each drawn as a painter drawing it for the first time draws it.
TEST(TextPainterTest, AKeptLabelIsDrawnAtTheSizeAskedFor) {
    TextPainter kept;
    const auto small = labelPicture(kept, 10);
    const auto large = labelPicture(kept, 24);
    const auto smallAgain = labelPicture(kept, 10);
    TextPainter freshLarge, freshSmall;
    EXPECT_TRUE(large == labelPicture(freshLarge, 24)) << "24 units after 10";
    EXPECT_TRUE(smallAgain == labelPicture(freshSmall, 10)) << "10 units after 24";
    EXPECT_TRUE(smallAgain == small);
    // The ink's height follows the size.
    const int smallRows = inkedRows(small), largeRows = inkedRows(large);
    EXPECT_GT(smallRows, 5);
    EXPECT_GT(largeRows, 2 * smallRows) << "24 units against 10";
    EXPECT_LT(largeRows, 3 * smallRows);
}
