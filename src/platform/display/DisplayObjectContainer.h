#pragma once
// A display object with an ordered list of children (index 0 at the bottom). Adding and removing
// raise `added`/`removed` (bubbling) on the child, and `addedToStage`/`removedFromStage` on the
// child and its whole subtree when the container is on the stage, synchronously inside the call.

#include "platform/display/InteractiveObject.h"

namespace platform {

class Stage;

class DisplayObjectContainer : public InteractiveObject {
public:
    // Children that outlive the container (held by a tween, say) no longer name it as their parent.
    ~DisplayObjectContainer() override;
    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "DisplayObjectContainer"; }

    // Adds on top (a child of another container leaves it first; a child of this one moves to the top).
    DisplayObjectRef addChild(const DisplayObjectRef& child);
    // Adds at an index, clamped to [0, numChildren].
    DisplayObjectRef addChildAt(const DisplayObjectRef& child, int index);
    // Removing something that is not a child does nothing and returns null.
    DisplayObjectRef removeChild(const DisplayObjectRef& child);
    DisplayObjectRef removeChild(const DisplayObject* child);
    DisplayObjectRef removeChildAt(int index);
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const DisplayObjectRef& child) const { return getChildIndex(child.get()); }
    // Moves a child to an index clamped to [0, numChildren - 1].
    void setChildIndex(const DisplayObjectRef& child, int index);
    // Null when out of range.
    DisplayObjectRef getChildAt(int index) const;
    // The first child with the name, or null.
    DisplayObjectRef getChildByName(std::string_view name) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    bool contains(const DisplayObjectRef& object) const { return contains(object.get()); }
    const std::vector<DisplayObjectRef>& children() const { return children_; }

    // Off: the container takes the mouse hits of its children itself.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool isContainer() const override { return true; }
    virtual Stage* asStage() const { return nullptr; }
    bool hitShapes(const Affine3D& world, double sx, double sy) const override;
    void accumulateBounds(const Affine3D& world, const Homography& toTarget,
                          BoundsAccumulator& acc) const override;

private:
    void insertChild(const DisplayObjectRef& child, int index);
    std::vector<DisplayObjectRef> children_;
    bool mouseChildren_ = true;
};

using DisplayObjectContainerRef = std::shared_ptr<DisplayObjectContainer>;

// Dispatches a non-bubbling event to an object and every descendant, parents first. The subtree is
// snapshotted first, so listeners may change the tree.
void dispatchToSubtree(const DisplayObjectRef& root, const char* type);

}  // namespace platform
