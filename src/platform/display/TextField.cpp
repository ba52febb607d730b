/*
 * Holds a field's content as plain text or HTML and builds the laid-out RichText and its measured
 * size only when they are read. Each setter of content or format calls changed(), which drops both
 * caches, and richText() and measure() rebuild them on the next read. With autoSize left,
 * changed() rebuilds them at once so the box can be resized.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/text/HtmlText.h"
#include "platform/text/TextFonts.h"
#include "platform/text/TextLayout.h"

namespace platform {

// In HTML mode this builds the RichText if it is not cached; the returned reference dies when the
// next change drops that cache.
const std::string& TextField::text() const {
    return isHtml_ ? richText().plain : text_;
}

void TextField::setText(std::string t) {
    text_ = std::move(t);
    isHtml_ = false;
    html_.clear();
    changed();
}

// In HTML mode the tags are dropped: the tag-free text plus the addition becomes plain text, so
// any formatting from markup is lost.
void TextField::appendText(const std::string& t) {
    if (isHtml_) {
        setText(text() + t);
        return;
    }
    text_ += t;
    changed();
}

void TextField::setHtmlText(std::string html) {
    html_ = std::move(html);
    isHtml_ = true;
    changed();
}

void TextField::setStyleSheet(StyleSheetRef sheet) {
    sheet_ = std::move(sheet);
    changed();
}

void TextField::setFontSize(double s) {
    fontSize_ = s;
    changed();
}

void TextField::setFontFamily(std::string family) {
    fontFamily_ = std::move(family);
    changed();
}

void TextField::setTextColor(std::uint32_t c) {
    textColor_ = c;
    changed();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    changed();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    changed();
}

// A wrapping field keeps its width, since wrapWidth() is derived from it, while its height always
// follows the text. E.g. text 50 wide with margins 0 gives a box 54 wide.
void TextField::changed() {
    rich_.reset();
    measured_ = false;
    if (autoSize_ == AutoSize::Left) {
        const RichText& r = richText();
        if (!wordWrap_) boxWidth_ = textWidth() + r.marginLeft + r.marginRight + 2 * kGutter;
        boxHeight_ = textHeight() + 2 * kGutter;
    }
}

const RichText& TextField::richText() const {
    if (!rich_) {
        TextStyle base;
        base.color = textColor_;
        base.family = fontFamily_;
        base.size = fontSize_;
        rich_ = isHtml_ ? HtmlText::convert(html_, sheet_.get(), base) : HtmlText::plain(text_, base);
    }
    return *rich_;
}

// E.g. box 100 with margins 5 and 5 gives 100 - 4 - 10 = 86; the floor of 1 keeps a tiny box laid
// out.
double TextField::wrapWidth() const {
    if (!wordWrap_) return 0;
    const RichText& r = richText();
    return std::max(1.0, boxWidth_ - 2 * kGutter - r.marginLeft - r.marginRight);
}

// measured_ is set first and cleared only by changed(). Empty text gives 0 by 0 and one line
// without building a layout.
void TextField::measure() const {
    if (measured_) return;
    measured_ = true;
    const RichText& r = richText();
    if (r.plain.empty()) {
        textWidth_ = textHeight_ = 0;
        lines_ = 1;
        return;
    }
    const TextLayout layout(TextFonts::measureContext(), r, wrapWidth());
    textWidth_ = layout.width();
    textHeight_ = layout.height();
    lines_ = layout.lineCount();
}

double TextField::textWidth() const {
    measure();
    return textWidth_;
}

double TextField::textHeight() const {
    measure();
    return textHeight_;
}

int TextField::numLines() const {
    measure();
    return lines_;
}

// Moves the point past the gutter and left margin into text space. It then returns the first link
// whose half-open [begin, end) range holds the character index.
std::optional<std::string> TextField::linkAt(double x, double y) const {
    const RichText& r = richText();
    if (r.links.empty()) return std::nullopt;
    const TextLayout layout(TextFonts::measureContext(), r, wrapWidth());
    const int index = layout.indexAt(x - kGutter - r.marginLeft, y - kGutter);
    if (index < 0) return std::nullopt;
    for (const TextLink& link : r.links)
        if (static_cast<std::size_t>(index) >= link.begin && static_cast<std::size_t>(index) < link.end)
            return link.href;
    return std::nullopt;
}

// E.g. width 200 at scaleX -2 gives a box of 100. Non-finite input or a zero scale is ignored, and
// only a wrapping field is laid out again.
void TextField::setWidth(double w) {
    if (std::isfinite(w) && scaleX() != 0) {
        boxWidth_ = std::max(0.0, w / std::abs(scaleX()));
        if (wordWrap_) changed();
    }
}

void TextField::setHeight(double h) {
    if (std::isfinite(h) && scaleY() != 0) boxHeight_ = std::max(0.0, h / std::abs(scaleY()));
}

// The whole box counts, so an empty field still has bounds and takes hits.
bool TextField::contentBounds(Rect& out) const {
    out = {0, 0, boxWidth_, boxHeight_};
    return true;
}

bool TextField::contentHit(double x, double y) const {
    return Rect{0, 0, boxWidth_, boxHeight_}.contains(x, y);
}

// Built once on first use and chained to InteractiveObject's table; textWidth, textHeight and
// numLines are read-only.
const PropertyTable& TextField::classProperties() {
    using T = TextField;
    static const PropertyTable table = [] {
        PropertyTable t(&InteractiveObject::classProperties());
        PropertyAccessor text;
        text.get = [](const Object& o) { return Value(static_cast<const T&>(o).text()); };
        text.set = [](Object& o, const Value& v) { static_cast<T&>(o).setText(v.toString()); };
        t.add("text", text);
        PropertyAccessor html;
        html.get = [](const Object& o) { return Value(static_cast<const T&>(o).htmlText()); };
        html.set = [](Object& o, const Value& v) { static_cast<T&>(o).setHtmlText(v.toString()); };
        t.add("htmlText", html);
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
