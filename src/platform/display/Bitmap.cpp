/*
 * Declares the script-visible properties of bitmap data and bitmaps, and gives a bitmap its box
 * from its data's size.
 */
#include "platform/display/Bitmap.h"

namespace platform {

const PropertyTable& BitmapData::classProperties() {
    // Built once on first call and chained to Object's table; width and height have getters only.
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("width", {[](const Object& o) { return Value(static_cast<const BitmapData&>(o).width()); }});
        t.add("height", {[](const Object& o) { return Value(static_cast<const BitmapData&>(o).height()); }});
        return t;
    }();
    return table;
}

Bitmap::Bitmap(BitmapDataRef data, std::string pixelSnapping, bool smoothing)
    : data_(std::move(data)), pixelSnapping_(std::move(pixelSnapping)), smoothing_(smoothing) {
    // Only the constructor copies the symbol name; setBitmapData later leaves it unchanged.
    if (data_) setSymbolName(data_->symbolName());
}

bool Bitmap::contentBounds(Rect& out) const {
    // With no data the bitmap has no content, so it has no bounds and contentHit is false.
    if (!data_) return false;
    // E.g. data 64 by 32 gives the box (0, 0, 64, 32) in local space.
    out = {0, 0, data_->width(), data_->height()};
    return true;
}

bool Bitmap::contentHit(double x, double y) const {
    Rect r;
    return contentBounds(r) && r.contains(x, y);
}

const PropertyTable& Bitmap::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&DisplayObject::classProperties());
        PropertyAccessor d;
        d.get = [](const Object& o) { return Value(static_cast<const Bitmap&>(o).bitmapData()); };
        d.set = [](Object& o, const Value& v) { static_cast<Bitmap&>(o).setBitmapData(v.as<BitmapData>()); };
        t.add("bitmapData", d);
        PropertyAccessor ps;
        ps.get = [](const Object& o) { return Value(static_cast<const Bitmap&>(o).pixelSnapping()); };
        // Assigned values are converted with toString and toBoolean and stored as they come, with
        // no check against a list of modes.
        ps.set = [](Object& o, const Value& v) { static_cast<Bitmap&>(o).setPixelSnapping(v.toString()); };
        t.add("pixelSnapping", ps);
        PropertyAccessor sm;
        sm.get = [](const Object& o) { return Value(static_cast<const Bitmap&>(o).smoothing()); };
        sm.set = [](Object& o, const Value& v) { static_cast<Bitmap&>(o).setSmoothing(v.toBoolean()); };
        t.add("smoothing", sm);
        return t;
    }();
    return table;
}

}  // namespace platform
