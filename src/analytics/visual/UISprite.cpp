/*
 * Base class of the debug widgets. attach registers stage listeners: being added runs layout and
 * then resize, and being removed unregisters those listeners and disposes of the children. resize
 * places the widget against its alignment target, or against its parent, using forced sizes.
 * Widgets aligned to a target also follow that target's resize events.
 */
#include "analytics/visual/UISprite.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/value/Function.h"

namespace analytics {

using platform::Event;
using platform::Function;

namespace {
unsigned toUnsigned(double v) {
    // NaN, infinity and values of zero or less give 0. Other values are truncated, e.g. 12.7 gives
    // 12.
    return std::isfinite(v) && v > 0 ? static_cast<unsigned>(v) : 0;
}
}  // namespace

// A null target makes alignTo use the parent instead.
UISprite::UISprite(std::shared_ptr<platform::DisplayObject> target) : alignTarget(target) {}

void UISprite::attach() {
    auto me = self<UISprite>();
    static const char added = 0, removed = 0;
    addEventListener(Event::ADDED_TO_STAGE,
                     Function::bind<UISprite>(me, &added, [](UISprite& s, platform::Args) {
                         s.onAddedToStage();
                         return platform::Value();
                     }));
    addEventListener(Event::REMOVED_FROM_STAGE,
                     Function::bind<UISprite>(me, &removed, [](UISprite& s, platform::Args) {
                         s.onRemovedFromStage();
                         return platform::Value();
                     }));
}

unsigned UISprite::forcedWidth() const {
    // A forced size of 0 means the measured size is used.
    return forcedWidth_ != 0 ? forcedWidth_ : toUnsigned(width());
}

unsigned UISprite::forcedHeight() const {
    return forcedHeight_ != 0 ? forcedHeight_ : toUnsigned(height());
}

// layout runs before resize, so the alignment uses the size of the content that layout has built.
void UISprite::onAddedToStage() {
    layout();
    resize();
}

void UISprite::onRemovedFromStage() {
    static const char added = 0, removed = 0, resized = 0;
    auto me = self<UISprite>();
    auto none = [](UISprite&, platform::Args) { return platform::Value(); };
    // Each listener is removed by binding the same widget and key as in attach, so the no-op body
    // does not matter.
    removeEventListener(Event::ADDED_TO_STAGE, Function::bind<UISprite>(me, &added, none));
    removeEventListener(Event::REMOVED_FROM_STAGE, Function::bind<UISprite>(me, &removed, none));
    (void)resized;
    dispose();
}

void UISprite::resize() {
    // With Align::none the widget is never moved. An expired target falls back to the parent.
    if (alignement != &Align::none) alignTo(*alignement, alignTarget.lock().get());
}

void UISprite::dispose() {
    while (numChildren() > 0) removeChildAt(0);
}

void UISprite::alignTo(const Align& align, platform::DisplayObject* target) {
    // With neither a target nor a parent, nothing is aligned.
    if (!target) {
        if (!parent()) return;
        target = parent();
    }
    double W = 0, H = 0;
    if (auto* stage = dynamic_cast<platform::Stage*>(target)) {
        W = stage->stageWidth();
        H = stage->stageHeight();
    } else if (auto* sprite = dynamic_cast<UISprite*>(target)) {
        W = sprite->forcedWidth();
        H = sprite->forcedHeight();
    } else {
        return;
    }
    const double w = forcedWidth(), h = forcedHeight();
    const Margin& m = margin;
    if (&align == &Align::top) {
        // The widget is centred horizontally, e.g. on an 800-pixel stage a 200-pixel widget gets x
        // = 300. The top margin sets y.
        setX(W / 2 - w / 2);
        setY(m.top);
    } else if (&align == &Align::bottom) {
        setX(W / 2 - w / 2);
        setY(H - h - m.bottom);
    } else if (&align == &Align::left) {
        setX(m.left);
        setY(H / 2 - h / 2);
    } else if (&align == &Align::right) {
        setX(W - w - m.right);
        setY(H / 2 - h / 2);
    } else if (&align == &Align::center) {
        // Centring ignores the margin on both axes.
        setX(W / 2 - w / 2);
        setY(H / 2 - h / 2);
    } else if (&align == &Align::topLeft) {
        setX(m.left);
        setY(m.top);
    } else if (&align == &Align::topRight) {
        setX(W - w - m.right);
        setY(m.top);
    } else if (&align == &Align::bottomLeft) {
        setX(m.left);
        setY(H - h - m.bottom);
    } else if (&align == &Align::bottomRight) {
        setX(W - w - m.right);
        setY(H - h - m.bottom);
    }
    // The listener is added once per widget, on the target of its first alignment; later targets
    // get none.
    if (&align != &Align::none && !listenResize) {
        // Only the stage sends resize events, so only widgets aligned to it follow them.
        static const char resized = 0;
        auto me = self<UISprite>();
        target->addEventListener(Event::RESIZE,
                                 Function::bind<UISprite>(me, &resized, [](UISprite& s, platform::Args) {
                                     s.resize();
                                     return platform::Value();
                                 }));
        listenResize = true;
    }
    alignement = &align;
    // Only a target other than the parent is stored, so a widget aligned to its parent keeps
    // following whatever its parent is at the time.
    if (target != parent())
        alignTarget = std::static_pointer_cast<platform::DisplayObject>(target->shared_from_this());
}

}  // namespace analytics
