/*
 * Holds the blur radii and quality of a blur filter as public fields named in the property table
 * in Filters.cpp. copyFrom copies them only from another blur filter, and clone copies through the
 * explicit copy constructor.
 */
#pragma once
// Blur filter data.

#include "platform/filters/BitmapFilter.h"

namespace platform {

class BlurFilter : public BitmapFilter {
public:
    // The defaults blur 4 pixels each way at quality 1.
    BlurFilter(double blurX = 4, double blurY = 4, double quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "BlurFilter"; }
    bool copyFrom(const BitmapFilter& other) override {
        auto* o = dynamic_cast<const BlurFilter*>(&other);
        if (!o) return false;
        blurX = o->blurX;
        blurY = o->blurY;
        quality = o->quality;
        return true;
    }
    BitmapFilterRef clone() const override { return std::make_shared<BlurFilter>(*this); }
    BlurFilter(const BlurFilter& o) : BitmapFilter(), blurX(o.blurX), blurY(o.blurY), quality(o.quality) {}

    double blurX, blurY, quality;
};

}  // namespace platform
