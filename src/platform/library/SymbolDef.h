#pragma once
// Plain definitions of library symbols, as read from assets/library/*.json (docs/library.md). The
// loader fills them and is the only place that judges the data; everything here has defaults.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"

namespace platform {

enum class SymbolKind { Clip, Shape, Text, Bitmap, Sound };

const char* symbolKindName(SymbolKind kind);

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

struct BitmapDef {
    double width = 1, height = 1;
    std::uint32_t fill = 0xC0C0C0;
};

struct SoundSymbolDef {
    double ms = 0;
    std::string file;  // relative to the library folder; "" for a silent sound
};

struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::string source;  // file it came from
    ClipDef clip;        // clip; shape symbols use clip.shapes
    TextDef text;
    BitmapDef bitmap;
    SoundSymbolDef sound;
};

using SymbolDefRef = std::shared_ptr<const SymbolDef>;

}  // namespace platform
