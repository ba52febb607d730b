#pragma once
// Image data from the library. The stand-in keeps only its size and a placeholder colour, with the
// image's opacity (a translucent image, such as a shade, is drawn see-through).

#include <cstdint>

#include "platform/value/Object.h"

namespace platform {

class BitmapData : public Object {
public:
    BitmapData(double width, double height, std::uint32_t fill = 0xC0C0C0, std::string symbol = {},
               double fillAlpha = 1)
        : width_(width), height_(height), fill_(fill), fillAlpha_(fillAlpha), symbol_(std::move(symbol)) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return symbol_.empty() ? "BitmapData" : symbol_; }

    double width() const { return width_; }
    double height() const { return height_; }
    std::uint32_t fillColor() const { return fill_; }
    double fillAlpha() const { return fillAlpha_; }
    const std::string& symbolName() const { return symbol_; }

private:
    double width_, height_;
    std::uint32_t fill_;
    double fillAlpha_;
    std::string symbol_;
};

using BitmapDataRef = std::shared_ptr<BitmapData>;

}  // namespace platform
