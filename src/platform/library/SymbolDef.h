#pragma once
// Plain definitions of library symbols, as read from assets/library/*.json (docs/library.md). The
// loader fills them and is the only place that judges the data; everything here has defaults.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/ClipDef.h"

namespace platform {

enum class SymbolKind { Clip, Shape, Text, Bitmap, Sound };

const char* symbolKindName(SymbolKind kind);

struct BitmapDef {
    double width = 1, height = 1;
    std::uint32_t fill = 0xC0C0C0;
    double alpha = 1;  // the image's own opacity (a translucent image, such as a shade)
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
