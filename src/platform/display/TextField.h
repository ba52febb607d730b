#pragma once
// A text box. The stand-in has no fonts: text is measured with a fixed rule, so layouts that read
// `textWidth` are repeatable: each character (code point) is 0.6 x the font size wide, the width is
// that of the longest line; each line is 1.2 x the font size high. Setting width or height resizes
// the box (not the scale), as the runtime does for text fields.

#include <cstdint>

#include "platform/display/InteractiveObject.h"

namespace platform {

class TextField : public InteractiveObject {
public:
    static constexpr double kCharWidthPerSize = 0.6;
    static constexpr double kLineHeightPerSize = 1.2;

    TextField() = default;

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    void appendText(const std::string& t) { text_ += t; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double s) { fontSize_ = s; }
    std::uint32_t textColor() const { return textColor_; }
    void setTextColor(std::uint32_t c) { textColor_ = c; }
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double w, double h) {
        boxWidth_ = w;
        boxHeight_ = h;
    }
    void setWidth(double w) override;
    void setHeight(double h) override;

    bool contentBounds(Rect& out) const override;
    bool contentHit(double x, double y) const override;

private:
    std::string text_;
    double fontSize_ = 12;
    std::uint32_t textColor_ = 0;
    double boxWidth_ = 100, boxHeight_ = 100;
};

using TextFieldRef = std::shared_ptr<TextField>;

}  // namespace platform
