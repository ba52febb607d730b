#pragma once
// What a player sees of the texts on the stage: every text field and placeholder label the
// renderer draws, where its lines land on the stage, whether any of it shows, how a text's
// letters stand out from what is drawn behind, around and over them, and the filled shapes drawn
// with them (in the order drawn, so what covers a text can be told).

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/TextPainter.h"

namespace worldtest {

struct SeenText {
    const platform::DisplayObject* object = nullptr;
    std::string text;
    bool label = false;                               // a placeholder's label
    bool shape = false;                               // a filled shape (neither a text field nor a label)
    double alpha = 1;                                 // a shape's fill opacity as drawn
    platform::TextPainter::Corners lines{}, box{};    // in stage units
    double left = 0, top = 0, right = 0, bottom = 0;  // the lines' bounds on the stage
    // A text field: some of its letters show. A label or shape: it was drawn (what is drawn after it
    // over it is for the caller to weigh).
    bool seen = false;
    double contrast = 1;  // a text field's letters against what lies behind them

    // Its lines lie inside the box it is clipped to, and on the stage.
    bool whole() const;
    // It reads left to right with its letters' tops up.
    bool upright() const;
    bool overlaps(const SeenText& other) const;
    bool contains(const SeenText& other) const;
    // Covers the whole stage (an overlay).
    bool coversStage() const;
    std::string describe() const;
};

// The contrast of two opaque colours (0xRRGGBB) by their relative luminance, 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// Draws the display list under `root` as the game does and reports what was drawn, in order.
std::vector<SeenText> seeTexts(platform::DisplayObject& root);

}  // namespace worldtest
