/*
 * Keeps a container's ordered child list and its children's parent pointers in step, and raises
 * `added`/`removed` on a child and the stage events over its subtree as it comes or goes.
 * Additions go through addChildAt and insertChild, and removals by pointer find the index and go
 * through removeChildAt. Removals can instead mark children and close the list up in one later
 * pass. Listeners run inside these calls, so after each dispatch the code checks parent_ again
 * before it touches the list. Every list change bumps childListVersion_, and name lookups back the
 * typed lookups and the once-per-path traces of missing children.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameCall.h"
#include "platform/core/Trace.h"

namespace platform {

namespace {
// Preorder walk: the object goes in before its children, and children go in list order, so parents
// always precede their descendants.
void collectSubtree(const DisplayObjectRef& o, std::vector<DisplayObjectRef>& out) {
    out.push_back(o);
    if (o->isContainer())
        for (auto& c : static_cast<DisplayObjectContainer&>(*o).children()) collectSubtree(c, out);
}
}  // namespace

void dispatchToSubtree(const DisplayObjectRef& root, const char* type) {
    std::vector<DisplayObjectRef> all;
    // The snapshot is taken before any listener runs, so an object moved or removed by a listener
    // still gets the event and an object added meanwhile does not.
    collectSubtree(root, all);
    for (auto& o : all) o->dispatchEvent(std::make_shared<Event>(type));
}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Only children that still name this container are cleared; a child already moved to another
    // container keeps its new parent.
    for (const auto& child : children_)
        if (child && child->parent_ == this) child->parent_ = nullptr;
}

DisplayObjectRef DisplayObjectContainer::addChild(const DisplayObjectRef& child) {
    // For a child already here, addChildAt clamps the index to numChildren - 1, so the child moves
    // to the top.
    return addChildAt(child, numChildren());
}

DisplayObjectRef DisplayObjectContainer::addChildAt(const DisplayObjectRef& child, int index) {
    if (!child) return nullptr;
    // Adding an ancestor (or itself) would make a cycle: a programming error.
    assert(!(child->isContainer() && static_cast<DisplayObjectContainer&>(*child).contains(this)));
    // contains walks up from this container, so this rejects adding the container itself or any of
    // its ancestors; the result is null and nothing changes.
    if (child->isContainer() && static_cast<DisplayObjectContainer&>(*child).contains(this)) return nullptr;
    if (child->parent_ == this) {
        // The list size does not change on a move, so the last valid index is numChildren - 1.
        // With 3 children, addChildAt(child, 3) becomes setChildIndex(child, 2). No events are
        // raised.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    // The old parent raises its removal events before this container inserts the child.
    if (auto* parent = child->parent()) parent->removeChild(child);
    insertChild(child, index);
    child->dispatchEvent(std::make_shared<Event>(Event::ADDED, true));
    // `added` listeners may already have moved the child elsewhere; addedToStage goes out only if
    // it is still here and this container is on the stage.
    if (child->parent_ == this && stage()) dispatchToSubtree(child, Event::ADDED_TO_STAGE);
    return child;
}

void DisplayObjectContainer::insertChild(const DisplayObjectRef& child, int index) {
    // With 3 children, -5 becomes 0 and 10 becomes 3, which appends.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    ++childListVersion_;
    child->parent_ = this;
}

DisplayObjectRef DisplayObjectContainer::removeChild(const DisplayObjectRef& child) {
    return removeChild(child.get());
}

DisplayObjectRef DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) {
        trace("removeChild: the object is not a child of " + name());
        return nullptr;
    }
    return removeChildAt(i);
}

DisplayObjectRef DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectRef child = children_[index];
    // The child is still listed with parent_ set here while `removed` bubbles, so the event
    // reaches this container and its ancestors.
    child->dispatchEvent(std::make_shared<Event>(Event::REMOVED, true));
    if (child->parent_ == this && stage()) dispatchToSubtree(child, Event::REMOVED_FROM_STAGE);
    // Listeners may have moved the child meanwhile.
    if (child->parent_ != this) return child;
    // The index is looked up again because listeners may have reordered the list since `index` was
    // checked.
    children_.erase(children_.begin() + getChildIndex(child.get()));
    ++childListVersion_;
    child->parent_ = nullptr;
    return child;
}

namespace {
bool subtreeListensFor(const DisplayObject& object, const std::string& type) {
    if (object.hasEventListener(type)) return true;
    if (object.isContainer())
        for (const auto& c : static_cast<const DisplayObjectContainer&>(object).children())
            if (subtreeListensFor(*c, type)) return true;
    return false;
}
}  // namespace

bool DisplayObjectContainer::removalIsUnobserved(const DisplayObject& child) const {
    // Built once, so each check compares against existing strings instead of constructing them per
    // call.
    static const std::string removed = Event::REMOVED, removedFromStage = Event::REMOVED_FROM_STAGE;
    if (child.willTrigger(removed)) return false;
    // Off the stage there is no removedFromStage. On it, every object of the subtree gets one,
    // seen by its own listeners and by capture listeners of its ancestors.
    return !stage() || !(child.willTrigger(removedFromStage) || subtreeListensFor(child, removedFromStage));
}

void DisplayObjectContainer::Removals::remove(const DisplayObjectRef& child) {
    // A child marked by an earlier call already has a null parent_, so a duplicate call is ignored
    // here.
    if (!child || child->parent_ != &container_) return;
    if (container_.removalIsUnobserved(*child)) {
        // Marked by its parent pointer; the list closes up before anything can look at it.
        child->parent_ = nullptr;
        pending_ = true;
        return;
    }
    // Marked children are dropped before an observed removal, so its listeners and removeChild's
    // index lookup see a closed list.
    closeUp();
    container_.removeChild(child);
}

void DisplayObjectContainer::Removals::closeUp() {
    if (!pending_) return;
    pending_ = false;
    // One pass drops every entry whose parent_ no longer points here, and the version is bumped
    // once for the whole batch.
    std::erase_if(container_.children_,
                  [this](const DisplayObjectRef& c) { return c->parent_ != &container_; });
    ++container_.childListVersion_;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    // Linear search by pointer identity.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectRef& child, int index) {
    int from = getChildIndex(child.get());
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // `keep` holds a reference across the erase and insert. Example: A,B,C with setChildIndex(A,
    // 2) becomes B,C then B,C,A.
    DisplayObjectRef keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
    ++childListVersion_;
}

DisplayObjectRef DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectRef DisplayObjectContainer::findPath(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    DisplayObjectRef found;
    // Each dot-separated segment is looked up by name in the current container. For "band.binnen",
    // "band" is found, "binnen" remains, and it is looked up inside band. A missing segment
    // returns null, and a non-container in the middle ends the loop with null.
    while (at) {
        const std::size_t dot = path.find('.');
        found = at->getChildByName(path.substr(0, dot));
        if (!found || dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
        at = found->isContainer() ? static_cast<const DisplayObjectContainer*>(found.get()) : nullptr;
    }
    return nullptr;
}

void DisplayObjectContainer::reportMissingChild(std::string_view path, bool ofAnotherClass) const {
    // reportedMissing_ is mutable so that const lookups can record the paths already traced.
    for (const auto& reported : reportedMissing_)
        if (reported == path) return;
    reportedMissing_.emplace_back(path);
    trace((ofAnotherClass ? "child \"" : "missing child \"") + std::string(path) + "\" of " +
          traceLabel(this) + (ofAnotherClass ? " is not of the class the code needs" : ""));
}

DisplayObjectRef DisplayObjectContainer::getChildByName(std::string_view name) const {
    // Children are searched from index 0, the bottom, so the lowest child with the name wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // The walk climbs parent pointers from the object; a null object gives false.
    for (const DisplayObject* d = object; d; d = d->parent())
        if (d == this) return true;
    return false;
}

bool DisplayObjectContainer::hitShapes(const Affine3D& world, double sx, double sy) const {
    // The container's own content is tested first, then each child under world composed with its
    // local transform; the first hit ends the search.
    if (contentHitAt(world, sx, sy)) return true;
    for (auto& c : children_)
        if (c->hitShapes(world * c->localTransform(), sx, sy)) return true;
    return false;
}

void DisplayObjectContainer::accumulateBounds(const Affine3D& world, const Homography& toTarget,
                                              BoundsAccumulator& acc) const {
    DisplayObject::accumulateBounds(world, toTarget, acc);
    // The container's own bounds go into the accumulator first, then each child's bounds under its
    // composed transform.
    for (auto& c : children_) c->accumulateBounds(world * c->localTransform(), toTarget, acc);
}

const PropertyTable& DisplayObjectContainer::classProperties() {
    using C = DisplayObjectContainer;
    // The table is built once, chains to InteractiveObject's table, and gives numChildren a getter
    // but no setter.
    static const PropertyTable table = [] {
        PropertyTable t(&InteractiveObject::classProperties());
        PropertyAccessor n;
        n.get = [](const Object& o) { return Value(static_cast<const C&>(o).numChildren()); };
        n.getNumber = [](const Object& o) {
            return static_cast<double>(static_cast<const C&>(o).numChildren());
        };
        t.add("numChildren", n);
        PropertyAccessor mc;
        mc.get = [](const Object& o) { return Value(static_cast<const C&>(o).mouseChildren()); };
        mc.set = [](Object& o, const Value& v) { static_cast<C&>(o).setMouseChildren(v.toBoolean()); };
        t.add("mouseChildren", mc);
        return t;
    }();
    return table;
}

}  // namespace platform
