#pragma once
// The base of the debug panel's widgets: a sprite that can be given a size of its own (its
// "forced" size), aligns itself to the stage or to its parent, follows stage resizes, and lays
// itself out when it reaches the stage and disposes of its children when it leaves it.
//
// Widgets are made with `make<T>(...)`, which registers their listeners once they are owned.

#include <memory>

#include "analytics/visual/Align.h"
#include "analytics/visual/Margin.h"
#include "platform/display/Sprite.h"

namespace analytics {

class UISprite : public platform::Sprite {
public:
    explicit UISprite(std::shared_ptr<platform::DisplayObject> alignTarget = nullptr);

    template <class T, class... A>
    static std::shared_ptr<T> make(A&&... args) {
        auto widget = std::make_shared<T>(std::forward<A>(args)...);
        static_cast<UISprite&>(*widget).attach();
        return widget;
    }

    virtual unsigned forcedWidth() const;
    void setForcedWidth(unsigned w) { forcedWidth_ = w; }
    unsigned forcedHeight() const;
    void setForcedHeight(unsigned h) { forcedHeight_ = h; }

    // Builds the widget's children; runs when it reaches the stage.
    virtual void layout() {}
    void alignTo(const Align& alignement, platform::DisplayObject* target = nullptr);
    // Aligns again as last asked.
    void resize();
    // Removes every child.
    virtual void dispose();
    // Square corners on the edges the widget is aligned to (its background follows the edge).
    virtual bool sticksToEdge() const { return false; }

    Margin margin;
    const Align* alignement = &Align::none;

protected:
    // Registers the widget's own listeners (subclasses add theirs after the base's).
    virtual void attach();
    bool listenResize = false;
    std::weak_ptr<platform::DisplayObject> alignTarget;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    unsigned forcedWidth_ = 0, forcedHeight_ = 0;
};

using UISpriteRef = std::shared_ptr<UISprite>;

}  // namespace analytics
