/*
 * Holds the parameters of a bevel filter as public fields that the property table in Filters.cpp
 * exposes by name, so scripts and tweens read and write them directly. Copying works three ways:
 * the copy constructor forwards every field to the main constructor, copyFrom overwrites them from
 * another bevel filter, and clone wraps a copy in a shared pointer.
 */
#pragma once
// Bevel filter data.

#include "platform/filters/BitmapFilter.h"

namespace platform {

class BevelFilter : public BitmapFilter {
public:
    // The defaults give an inner bevel 4 pixels away at 45 degrees, with a white highlight and a
    // black shadow at full alpha, blurred 4 by 4.
    BevelFilter(double distance = 4, double angle = 45, double highlightColor = 0xFFFFFF,
                double highlightAlpha = 1, double shadowColor = 0, double shadowAlpha = 1, double blurX = 4,
                double blurY = 4, double strength = 1, double quality = 1, std::string type = "inner",
                bool knockout = false)
        : distance(distance),
          angle(angle),
          highlightColor(highlightColor),
          highlightAlpha(highlightAlpha),
          shadowColor(shadowColor),
          shadowAlpha(shadowAlpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          type(std::move(type)),
          knockout(knockout) {}
    BevelFilter(const BevelFilter& o)
        : BevelFilter(o.distance, o.angle, o.highlightColor, o.highlightAlpha, o.shadowColor, o.shadowAlpha,
                      o.blurX, o.blurY, o.strength, o.quality, o.type, o.knockout) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "BevelFilter"; }
    // Returns false and changes nothing when other is not a BevelFilter, because the dynamic_cast
    // then yields null.
    bool copyFrom(const BitmapFilter& other) override {
        auto* o = dynamic_cast<const BevelFilter*>(&other);
        if (!o) return false;
        distance = o->distance;
        angle = o->angle;
        highlightColor = o->highlightColor;
        highlightAlpha = o->highlightAlpha;
        shadowColor = o->shadowColor;
        shadowAlpha = o->shadowAlpha;
        blurX = o->blurX;
        blurY = o->blurY;
        strength = o->strength;
        quality = o->quality;
        type = o->type;
        knockout = o->knockout;
        return true;
    }
    BitmapFilterRef clone() const override { return std::make_shared<BevelFilter>(*this); }

    double distance, angle, highlightColor, highlightAlpha, shadowColor, shadowAlpha, blurX, blurY, strength,
        quality;
    std::string type;
    bool knockout;
};

}  // namespace platform
