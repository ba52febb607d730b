#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Visits the length in code points of each line ("\n", "\r" and "\r\n" end a line).
template <class F>
void forEachLineLength(const std::string& s, F f) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\n' || c == '\r') {
            f(n);
            n = 0;
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    f(n);
}
}  // namespace

double TextField::textWidth() const {
    std::size_t longest = 0;
    forEachLineLength(text_, [&](std::size_t n) { longest = std::max(longest, n); });
    return static_cast<double>(longest) * kCharWidthPerSize * fontSize_;
}

int TextField::numLines() const {
    int lines = 0;
    forEachLineLength(text_, [&](std::size_t) { ++lines; });
    return lines;
}

double TextField::textHeight() const {
    return text_.empty() ? 0 : numLines() * kLineHeightPerSize * fontSize_;
}

void TextField::setWidth(double w) {
    if (std::isfinite(w) && scaleX() != 0) boxWidth_ = std::max(0.0, w / std::abs(scaleX()));
}

void TextField::setHeight(double h) {
    if (std::isfinite(h) && scaleY() != 0) boxHeight_ = std::max(0.0, h / std::abs(scaleY()));
}

bool TextField::contentBounds(Rect& out) const {
    out = {0, 0, boxWidth_, boxHeight_};
    return true;
}

bool TextField::contentHit(double x, double y) const {
    return Rect{0, 0, boxWidth_, boxHeight_}.contains(x, y);
}

const PropertyTable& TextField::classProperties() {
    using T = TextField;
    static const PropertyTable table = [] {
        PropertyTable t(&InteractiveObject::classProperties());
        PropertyAccessor text;
        text.get = [](const Object& o) { return Value(static_cast<const T&>(o).text()); };
        text.set = [](Object& o, const Value& v) { static_cast<T&>(o).setText(v.toString()); };
        t.add("text", text);
        PropertyAccessor tw, th;
        tw.get = [](const Object& o) { return Value(static_cast<const T&>(o).textWidth()); };
        tw.getNumber = [](const Object& o) { return static_cast<const T&>(o).textWidth(); };
        th.get = [](const Object& o) { return Value(static_cast<const T&>(o).textHeight()); };
        th.getNumber = [](const Object& o) { return static_cast<const T&>(o).textHeight(); };
        t.add("textWidth", tw);
        t.add("textHeight", th);
        PropertyAccessor color;
        color.get = [](const Object& o) { return Value(static_cast<const T&>(o).textColor()); };
        color.set = [](Object& o, const Value& v) { static_cast<T&>(o).setTextColor(v.toUint32()); };
        t.add("textColor", color);
        t.add("numLines", {[](const Object& o) { return Value(static_cast<const T&>(o).numLines()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
