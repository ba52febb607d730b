/*
 * Holds the stage's per-session pointer position and its quality setting. It also picks the mouse
 * target and routes key-down events. hitTarget tries the stage's children from the top down with
 * pick, which recurses through containers and reports whether anything visible was hit and which
 * enabled interactive object takes the hit. A miss, or a hit that no interactive object claims,
 * goes to the stage itself. Hit tests map the stage point into each object's local plane through
 * the inverse of its projected world transform.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Session.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/geom/Perspective.h"

namespace platform {

namespace {
// Where the first touch is, in stage coordinates (mouseX / mouseY of every display object).
struct Pointer {
    static constexpr SessionTier kSessionTier = SessionTier::Display;
    double x = 0, y = 0;
};
Pointer& pointer() {
    return Session::current().part<Pointer>();
}

// Result of picking in a subtree: `hit` when something visible there covers the point; `target`
// the interactive object that takes it (null: the nearest interactive ancestor decides).
struct Pick {
    bool hit = false;
    InteractiveObject* target = nullptr;
};

// Visible shapes only: an invisible descendant does not catch the mouse.
bool hitsVisible(const DisplayObject& o, const Affine3D& world, double sx, double sy) {
    if (!o.visible()) return false;
    Rect r;
    if (o.contentBounds(r)) {
        auto inv = Perspective::project(world).inverse();
        double u = 0, v = 0;
        if (inv && inv->apply(sx, sy, u, v) && o.contentHit(u, v)) return true;
    }
    if (o.isContainer())
        for (auto& c : static_cast<const DisplayObjectContainer&>(o).children())
            if (hitsVisible(*c, world * c->localTransform(), sx, sy)) return true;
    return false;
}

// Children are tried from the top down. A hit child with a target wins. A hit on a non-interactive
// child goes to this container when it is enabled; otherwise the search goes on to lower siblings
// and then to the container's own content.
Pick pick(const DisplayObject& o, const Affine3D& world, double sx, double sy) {
    if (!o.visible()) return {};
    bool interactive = o.isInteractive();
    bool enabled = interactive && static_cast<const InteractiveObject&>(o).mouseEnabled();
    auto* self =
        enabled ? const_cast<InteractiveObject*>(static_cast<const InteractiveObject*>(&o)) : nullptr;
    if (o.isContainer()) {
        auto& c = static_cast<const DisplayObjectContainer&>(o);
        // With mouseChildren off, the whole subtree acts as one target, and only when this object
        // is enabled.
        if (!c.mouseChildren()) return hitsVisible(o, world, sx, sy) && enabled ? Pick{true, self} : Pick{};
        auto& kids = c.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Pick p = pick(**it, world * (*it)->localTransform(), sx, sy);
            if (!p.hit) continue;
            if (p.target) return p;
            // A non-interactive child was hit: the container takes it, or lets it pass when disabled.
            if (enabled) return {true, self};
        }
    }
    Rect r;
    if (!o.contentBounds(r)) return {};
    auto inv = Perspective::project(world).inverse();
    double u = 0, v = 0;
    if (!(inv && inv->apply(sx, sy, u, v) && o.contentHit(u, v))) return {};
    // A bare content hit carries no target, so the nearest enabled interactive ancestor takes it.
    if (!interactive) return {true, nullptr};
    // A disabled interactive object reports no hit, so the point passes through to whatever lies
    // below it.
    return enabled ? Pick{true, self} : Pick{};
}
}  // namespace

Stage::Stage() {
    setName("stage");
}

void Stage::setQuality(const std::string& q) {
    quality_ = q;
    // The char is converted to unsigned char before tolower, which keeps negative char values out
    // of it.
    std::transform(quality_.begin(), quality_.end(), quality_.begin(),
                   [](unsigned char c) { return std::tolower(c); });
}

double Stage::pointerX() {
    return pointer().x;
}
double Stage::pointerY() {
    return pointer().y;
}
void Stage::setPointer(double x, double y) {
    pointer().x = x;
    pointer().y = y;
}

std::shared_ptr<InteractiveObject> Stage::hitTarget(double x, double y) {
    auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Pick p = pick(**it, (*it)->localTransform(), x, y);
        if (!p.hit) continue;
        if (p.target) return std::static_pointer_cast<InteractiveObject>(p.target->weak_from_this().lock());
        // A hit that no interactive object claims stops the search, so objects further down are
        // never tried.
        break;  // a bare shape on the stage: the stage takes the hit
    }
    // This is null when the stage is not owned by a shared_ptr.
    return std::static_pointer_cast<InteractiveObject>(weak_from_this().lock());
}

const PropertyTable& Stage::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&DisplayObjectContainer::classProperties());
        t.add("stageWidth",
              {[](const Object& o) { return Value(static_cast<const Stage&>(o).stageWidth()); }});
        t.add("stageHeight",
              {[](const Object& o) { return Value(static_cast<const Stage&>(o).stageHeight()); }});
        PropertyAccessor fr;
        fr.get = [](const Object& o) { return Value(static_cast<const Stage&>(o).frameRate()); };
        fr.set = [](Object& o, const Value& v) { static_cast<Stage&>(o).setFrameRate(v.toNumber()); };
        t.add("frameRate", fr);
        PropertyAccessor q;
        q.get = [](const Object& o) { return Value(static_cast<const Stage&>(o).quality()); };
        q.set = [](Object& o, const Value& v) { static_cast<Stage&>(o).setQuality(v.toString()); };
        t.add("quality", q);
        return t;
    }();
    return table;
}

void Stage::dispatchKeyDown(unsigned keyCode, unsigned charCode) {
    std::shared_ptr<EventDispatcher> target = focus();
    // With no focus, or with focus on an object of another stage, the key event goes to this
    // stage.
    if (!target || static_cast<InteractiveObject*>(target.get())->stage() != this)
        target = std::static_pointer_cast<EventDispatcher>(shared_from_this());
    target->dispatchEvent(
        std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, true, false, charCode, keyCode));
}

}  // namespace platform
