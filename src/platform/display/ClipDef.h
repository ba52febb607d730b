#pragma once
// What a clip's timeline holds: its frames, frame labels, own shapes, and the children it places
// over spans of frames. Plain data with defaults; the symbol library fills it from its clip
// symbols, and a MovieClip plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"

namespace platform {

struct FrameLabelDef {
    std::string name;
    int frame = 1;
};

struct TextDef {
    std::string text;
    double size = 12;
    double width = 100;
    double height = 20;
    std::uint32_t color = 0x000000;
};

// One child that a clip's timeline places over a span of frames.
struct ChildPlacement {
    std::string name;    // instance name; "" for an unnamed instance
    std::string symbol;  // library symbol; "" for an inline child (text or shapes below)
    int firstFrame = 1;
    int lastFrame = 0;  // 0: to the clip's last frame
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool hasText = false;  // inline text field
    TextDef text;
    std::vector<FillShape> shapes;  // inline clip with these shapes
};

struct ClipDef {
    int frames = 1;
    std::vector<FrameLabelDef> labels;  // sorted by frame
    std::vector<int> stops;             // frames whose entry stops the timeline, sorted
    std::vector<FillShape> shapes;
    std::vector<ChildPlacement> children;  // bottom first
};

using ClipDefRef = std::shared_ptr<const ClipDef>;

}  // namespace platform
