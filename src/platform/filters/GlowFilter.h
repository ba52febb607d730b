/*
 * Holds the parameters of a glow filter as public fields, exposed by name through the shared
 * shadow-field entries in Filters.cpp. The copy constructor forwards all eight fields to the main
 * constructor, copyFrom copies them only from another glow filter, and clone returns a shared
 * copy.
 */
#pragma once
// Glow filter data.

#include "platform/filters/BitmapFilter.h"

namespace platform {

class GlowFilter : public BitmapFilter {
public:
    // The defaults give an outer red glow at full alpha, blurred 6 by 6, at strength 2.
    GlowFilter(double color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
               double strength = 2, double quality = 1, bool inner = false, bool knockout = false)
        : color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout) {}
    GlowFilter(const GlowFilter& o)
        : GlowFilter(o.color, o.alpha, o.blurX, o.blurY, o.strength, o.quality, o.inner, o.knockout) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "GlowFilter"; }
    // Returns false and changes nothing when other is another class.
    bool copyFrom(const BitmapFilter& other) override {
        auto* o = dynamic_cast<const GlowFilter*>(&other);
        if (!o) return false;
        color = o->color;
        alpha = o->alpha;
        blurX = o->blurX;
        blurY = o->blurY;
        strength = o->strength;
        quality = o->quality;
        inner = o->inner;
        knockout = o->knockout;
        return true;
    }
    BitmapFilterRef clone() const override { return std::make_shared<GlowFilter>(*this); }

    double color, alpha, blurX, blurY, strength, quality;
    bool inner, knockout;
};

}  // namespace platform
