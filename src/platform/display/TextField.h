#pragma once
// A text box. Text is laid out with Pango in the fonts of `TextFonts` (no window needed), and the
// renderer draws the same layout, so `textWidth` and `textHeight` are what is drawn. Plain text
// is drawn in one format (font family, size, colour); `htmlText` takes the runtime's HTML subset
// and, with a style sheet, its classes (see HtmlText). Setting width or height resizes the box
// (not the scale), as the runtime does for text fields; with `autoSize` left the box follows the
// text (plus the 2-unit gutter on every side).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/InteractiveObject.h"
#include "platform/text/RichText.h"
#include "platform/text/StyleSheet.h"

namespace platform {

class TextField : public InteractiveObject {
public:
    // Space kept between the box and the text on every side.
    static constexpr double kGutter = 2;
    enum class AutoSize { None, Left };

    TextField() = default;

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "TextField"; }

    // The plain text shown (for an HTML text, without its tags).
    const std::string& text() const;
    void setText(std::string t);
    void appendText(const std::string& t);
    const std::string& htmlText() const { return html_; }
    bool isHtml() const { return isHtml_; }
    void setHtmlText(std::string html);
    void setStyleSheet(StyleSheetRef sheet);
    const StyleSheetRef& styleSheet() const { return sheet_; }

    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    const std::string& fontFamily() const { return fontFamily_; }
    void setFontFamily(std::string family);
    std::uint32_t textColor() const { return textColor_; }
    void setTextColor(std::uint32_t c);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // The content as laid out (markup, plain text, links, margins).
    const RichText& richText() const;
    // The width lines wrap at (0: no wrapping).
    double wrapWidth() const;
    // The target of the link at a point in the field's own space, if any.
    std::optional<std::string> linkAt(double x, double y) const;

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
    void changed();
    void measure() const;

    std::string text_;
    std::string html_;
    bool isHtml_ = false;
    StyleSheetRef sheet_;
    double fontSize_ = 12;
    std::string fontFamily_ = "DejaVu Sans";
    std::uint32_t textColor_ = 0;
    AutoSize autoSize_ = AutoSize::None;
    bool multiline_ = false;
    bool selectable_ = true;
    bool wordWrap_ = false;
    double boxWidth_ = 100, boxHeight_ = 100;

    mutable std::optional<RichText> rich_;
    mutable bool measured_ = false;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable int lines_ = 1;
};

using TextFieldRef = std::shared_ptr<TextField>;

}  // namespace platform
