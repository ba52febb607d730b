#pragma once
// A collapsible panel: a rounded background and border, a content area of the panel's size where
// widgets are added, and a title label that collapses the panel to itself and expands it again.

#include <cstdint>
#include <string>

#include "analytics/visual/Label.h"
#include "analytics/visual/UISprite.h"
#include "platform/display/Shape.h"

namespace analytics {

class Panel : public UISprite {
public:
    Panel(std::string name, unsigned width, unsigned height, std::uint32_t backgroundColor = 0,
          std::uint32_t borderColor = 0, double baseAlpha = 0.3, const Align* alignement = nullptr,
          bool stickToEdge = false);

    bool stickToEdge() const { return stickToEdge_; }
    bool sticksToEdge() const override { return stickToEdge_; }
    void setStickToEdge(bool on);
    std::string title() const { return title_->text(); }
    void setTitle(const std::string& text) { title_->setText(text); }
    void addData(const platform::DisplayObjectRef& child);
    // Collapses the panel to its title, or expands it again.
    void onToggle();
    // Disposes of the panel and removes it from its parent.
    void close();
    bool collapsed() const { return colapsed_; }
    const UISpriteRef& data() const { return data_; }
    const std::shared_ptr<Label>& titleLabel() const { return title_; }

    void layout() override;
    void dispose() override;

protected:
    void attach() override;
    double baseAlpha;

private:
    void draw();
    void update();

    unsigned savedW_ = 0, savedH_ = 0;
    bool stickToEdge_;
    std::uint32_t borderColor_, backgroundColor_;
    bool colapsed_ = false;
    UISpriteRef data_;
    std::shared_ptr<platform::Sprite> mask_;
    std::shared_ptr<platform::Shape> background_, border_;
    std::shared_ptr<Label> title_;
    std::string name_;
};

}  // namespace analytics
