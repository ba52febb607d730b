/*
 * Holds the parameters of a drop shadow filter as public fields that Filters.cpp exposes by name,
 * sharing the colour, alpha, blur, strength, quality, inner and knockout entries with the glow
 * filter. The copy constructor forwards all eleven fields to the main constructor, copyFrom copies
 * them only from another drop shadow filter, and clone builds a shared copy.
 */
#pragma once
// Drop shadow filter data.

#include "platform/filters/BitmapFilter.h"

namespace platform {

class DropShadowFilter : public BitmapFilter {
public:
    // The defaults give an outer black shadow 4 pixels away at 45 degrees, at full alpha, blurred
    // 4 by 4, with knockout and hideObject off.
    DropShadowFilter(double distance = 4, double angle = 45, double color = 0, double alpha = 1,
                     double blurX = 4, double blurY = 4, double strength = 1, double quality = 1,
                     bool inner = false, bool knockout = false, bool hideObject = false)
        : distance(distance),
          angle(angle),
          color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout),
          hideObject(hideObject) {}
    DropShadowFilter(const DropShadowFilter& o)
        : DropShadowFilter(o.distance, o.angle, o.color, o.alpha, o.blurX, o.blurY, o.strength, o.quality,
                           o.inner, o.knockout, o.hideObject) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "DropShadowFilter"; }
    // A different filter class fails the dynamic_cast, so the method returns false before any
    // field changes.
    bool copyFrom(const BitmapFilter& other) override {
        auto* o = dynamic_cast<const DropShadowFilter*>(&other);
        if (!o) return false;
        distance = o->distance;
        angle = o->angle;
        color = o->color;
        alpha = o->alpha;
        blurX = o->blurX;
        blurY = o->blurY;
        strength = o->strength;
        quality = o->quality;
        inner = o->inner;
        knockout = o->knockout;
        hideObject = o->hideObject;
        return true;
    }
    BitmapFilterRef clone() const override { return std::make_shared<DropShadowFilter>(*this); }

    double distance, angle, color, alpha, blurX, blurY, strength, quality;
    bool inner, knockout, hideObject;
};

}  // namespace platform
