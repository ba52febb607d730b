/*
 * Declares the bitmap display object: it holds shared bitmap data plus two drawing settings,
 * reports the data's box as its content to the base class's geometry and hit tests, and exposes
 * all three through the property table.
 */
#pragma once
// A display object showing bitmap data; its box (0, 0, width, height) is its hit shape.

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    // A null data pointer is allowed; such a bitmap has no content.
    explicit Bitmap(BitmapDataRef data = nullptr, std::string pixelSnapping = "auto", bool smoothing = false);

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Bitmap"; }

    const BitmapDataRef& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataRef d) { data_ = std::move(d); }
    const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(std::string s) { pixelSnapping_ = std::move(s); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    bool contentBounds(Rect& out) const override;
    bool contentHit(double x, double y) const override;

private:
    // Shared: several bitmaps may show the same data object.
    BitmapDataRef data_;
    std::string pixelSnapping_;
    bool smoothing_;
};

using BitmapRef = std::shared_ptr<Bitmap>;

}  // namespace platform
