#pragma once
// A strip of styled text on a rounded background. The text is markup of the shared style sheet,
// wrapped in a span of the label's style class (its tag); the background follows the text.

#include <cstdint>
#include <string>

#include "analytics/visual/UISprite.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace analytics {

class Label : public UISprite {
public:
    explicit Label(std::string text = "", std::string tag = "uiLabel", std::uint32_t color = 0,
                   const Align* alignement = nullptr, bool stickToEdge = false);

    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    // The plain text shown.
    std::string text() const;
    // An empty value renders the current text again.
    void setText(const std::string& value);
    void appendText(const std::string& value, const std::string& newtag = "");
    // A link of the text was clicked; `link` is its target without the "event:" scheme.
    virtual void onLink(const std::string& link);

    void layout() override;
    void dispose() override;
    bool sticksToEdge() const override { return stickToEdge; }

    const platform::TextFieldRef& textField() const { return textField_; }
    std::uint32_t color() const { return color_; }

    bool stickToEdge = false;

protected:
    void attach() override;
    void draw();
    bool selectable = false;

private:
    std::uint32_t color_;
    std::shared_ptr<platform::Shape> background_;
    platform::TextFieldRef textField_;
    std::string text_;
    std::string tag_;
    std::string html_;
};

}  // namespace analytics
