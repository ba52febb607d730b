/*
 * Implements the display-object base: per-session instance names, angle normalisation with cached
 * sine and cosine, filter copies, and the geometry chain. Transforms compose from the object up
 * through its parents into a world transform, the perspective projection turns that into a screen
 * map, and hit tests, bounds, width and height all go through it; subclasses join by overriding
 * contentBounds, contentHit, hitShapes and accumulateBounds.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/core/Session.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/geom/Perspective.h"

namespace platform {

namespace {
// Automatic names "instance1", "instance2", ... count per session, so runs name alike.
struct InstanceNames {
    // Display tier, so the counter ends with the other display counters and a new session starts
    // again at "instance1" (the counter is pre-incremented).
    static constexpr SessionTier kSessionTier = SessionTier::Display;
    std::uint64_t counter = 0;
};
std::string nextInstanceName() {
    return "instance" + std::to_string(++Session::current().part<InstanceNames>().counter);
}
}  // namespace

double normalizeDegrees(double d) {
    // NaN and infinities are returned unchanged, since fmod would turn them into NaN.
    if (!std::isfinite(d)) return d;
    if (d > 180 || d <= -180) {
        // fmod keeps the sign: 540 gives 180 (kept), 270 gives -90, -180 gives -180 then 180, -450
        // gives -90.
        d = std::fmod(d, 360);
        if (d > 180)
            d -= 360;
        else if (d <= -180)
            d += 360;
    }
    return d;
}

DisplayObject::DisplayObject() : name_(nextInstanceName()) {}

DisplayObject::~DisplayObject() {
    // Only objects that gained an enter-frame listener were registered, so only they are removed.
    if (inEnterFrameRegistry_) EnterFrameRegistry::remove(this);
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = normalizeDegrees(degrees);
    // Cosine and sine are cached here so localTransform needs no trigonometry; the 3D rotations
    // are stored as angles only.
    double r = rotation_ * std::numbers::pi / 180;
    cosZ_ = std::cos(r);
    sinZ_ = std::sin(r);
}
void DisplayObject::setRotationX(double degrees) {
    rotationX_ = normalizeDegrees(degrees);
}
void DisplayObject::setRotationY(double degrees) {
    rotationY_ = normalizeDegrees(degrees);
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* d = this;
    while (d->parent_) d = d->parent_;
    return d;
}

Stage* DisplayObject::stage() const {
    return root()->asStage();
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

void DisplayObject::listenerAdded(const std::string& type) {
    // Only the first enter-frame listener registers the object; later ones and other event types
    // do nothing here.
    if (!inEnterFrameRegistry_ && type == Event::ENTER_FRAME)
        EnterFrameRegistry::add(this, inEnterFrameRegistry_);
}

ArrayRef DisplayObject::filters() const {
    auto a = std::make_shared<Array>();
    a->items().reserve(filters_.size());
    // Each filter is cloned, so changing the returned array or its filters leaves the object
    // unchanged.
    for (auto& f : filters_) a->push(Value(f->clone()));
    return a;
}

void DisplayObject::setFilterAt(std::size_t index, const BitmapFilter& filter) {
    if (index < filters_.size()) {
        if (!filters_[index]->copyFrom(filter)) filters_[index] = filter.clone();
    } else if (index == filters_.size()) {
        filters_.push_back(filter.clone());
    }
}

void DisplayObject::removeFilterAt(std::size_t index) {
    if (index < filters_.size()) filters_.erase(filters_.begin() + static_cast<long>(index));
}

void DisplayObject::setFilters(const ArrayRef& list) {
    filters_.clear();
    // A null list clears every filter; entries that are not filters are skipped.
    if (!list) return;
    for (auto& v : list->items())
        if (auto f = v.as<BitmapFilter>()) filters_.push_back(f->clone());
}

// --- geometry ---

Affine3D DisplayObject::localTransform() const {
    return Affine3D::fromDisplay(x_, y_, scaleX_, scaleY_, cosZ_, sinZ_, rotationX_, rotationY_);
}

Affine3D DisplayObject::worldTransform() const {
    Affine3D w = localTransform();
    // Each parent's transform multiplies on the left, so the root's is applied last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) w = p->localTransform() * w;
    return w;
}

Homography DisplayObject::screenMap() const {
    return Perspective::project(worldTransform());
}

bool DisplayObject::localToGlobal(double x, double y, double& sx, double& sy) const {
    return screenMap().apply(x, y, sx, sy);
}

bool DisplayObject::globalToLocal(double sx, double sy, double& x, double& y) const {
    // No inverse exists when the map is degenerate, such as at scale 0; the call then returns
    // false.
    auto inv = screenMap().inverse();
    return inv && inv->apply(sx, sy, x, y);
}

PointRef DisplayObject::localToGlobal(const Point& p) const {
    double sx = 0, sy = 0;
    localToGlobal(p.x(), p.y(), sx, sy);
    return std::make_shared<Point>(sx, sy);
}

PointRef DisplayObject::globalToLocal(const Point& p) const {
    double x = 0, y = 0;
    globalToLocal(p.x(), p.y(), x, y);
    return std::make_shared<Point>(x, y);
}

bool DisplayObject::contentBounds(Rect&) const {
    return false;
}
bool DisplayObject::contentHit(double, double) const {
    return false;
}

bool DisplayObject::contentHitAt(const Affine3D& world, double sx, double sy) const {
    auto inv = Perspective::project(world).inverse();
    double u = 0, v = 0;
    // The stage point is mapped back into local space and tested against the content there.
    return inv && inv->apply(sx, sy, u, v) && contentHit(u, v);
}

bool DisplayObject::hitShapes(const Affine3D& world, double sx, double sy) const {
    return contentHitAt(world, sx, sy);
}

void DisplayObject::accumulateBounds(const Affine3D& world, const Homography& toTarget,
                                     BoundsAccumulator& acc) const {
    Rect r;
    if (!contentBounds(r)) return;
    Homography h = toTarget * Perspective::project(world);
    // All four corners are projected, so under rotation or perspective the result is the box
    // around the projected quad; corners that fail to map are skipped.
    const double xs[2] = {r.x, r.right()}, ys[2] = {r.y, r.bottom()};
    for (double px : xs)
        for (double py : ys) {
            double ox = 0, oy = 0;
            if (h.apply(px, py, ox, oy)) acc.add(ox, oy);
        }
}

Rect DisplayObject::boundsIn(const DisplayObject* target) const {
    BoundsAccumulator acc;
    if (target == this) {
        // Bounds in the object's own space leave out its own transform.
        accumulateBounds(Affine3D::identity(), Homography{}, acc);
        return acc.rect();
    }
    Affine3D world = worldTransform();
    Homography toTarget;
    if (target) {
        auto inv = target->screenMap().inverse();
        // An unmappable target gives an empty rectangle.
        if (!inv) return {};
        toTarget = *inv;
    }
    accumulateBounds(world, toTarget, acc);
    return acc.rect();
}

RectangleRef DisplayObject::getBounds(const DisplayObject* target) const {
    return std::make_shared<Rectangle>(boundsIn(target ? target : this));
}

namespace {
// Bounds in the parent's space (the object's own transform applied when it has no parent).
Rect parentSpaceBounds(const DisplayObject& d, const DisplayObject* parent) {
    if (parent) return d.boundsIn(parent);
    BoundsAccumulator acc;
    d.accumulateBounds(d.localTransform(), Homography{}, acc);
    return acc.rect();
}
}  // namespace

double DisplayObject::width() const {
    return parentSpaceBounds(*this, parent_).width;
}
double DisplayObject::height() const {
    return parentSpaceBounds(*this, parent_).height;
}

void DisplayObject::setWidth(double w) {
    double current = width();
    // Scales relative to the current width: 50 wide at scaleX 1, set to 100, gives scaleX 2; zero
    // width or a non-finite target is ignored.
    if (current > 0 && std::isfinite(w)) scaleX_ *= w / current;
}

void DisplayObject::setHeight(double h) {
    double current = height();
    if (current > 0 && std::isfinite(h)) scaleY_ *= h / current;
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    // Without the shape flag the stage-space bounding box is tested, so the empty corners of a
    // rotated object still hit.
    if (shapeFlag) return hitShapes(worldTransform(), x, y);
    Rect r = boundsIn(nullptr);
    return r.contains(x, y);
}

// --- declared properties ---

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask) {
    // The old mask is unflagged first; the weak pointer keeps the mask from being owned by what it
    // masks.
    if (auto old = mask_.lock()) old->isMask_ = false;
    mask_ = mask;
    if (mask) mask->isMask_ = true;
}

std::string DisplayObject::traceName() const {
    std::string label = className();
    // A given name starting with "instance" is treated as automatic and also left out.
    if (!name_.empty() && !name_.starts_with("instance")) label += " \"" + name_ + "\"";
    return label;
}

}  // namespace platform
