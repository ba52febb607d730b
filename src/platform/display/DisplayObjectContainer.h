#pragma once
// A display object with an ordered list of children (index 0 at the bottom). Adding and removing
// raise `added`/`removed` (bubbling) on the child, and `addedToStage`/`removedFromStage` on the
// child and its whole subtree when the container is on the stage, synchronously inside the call.

#include <cstdint>

#include "platform/display/InteractiveObject.h"

namespace platform {

class Stage;

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer() = default;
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
    // Removes many children one after another, each as removeChild would, with the same events in
    // the same order. A child whose removal no listener can see (nothing listens for its removal
    // events on it, its ancestors or, on the stage, its subtree) leaves its place at once but the
    // list closes up only once, in one pass, before any listener runs or the batch ends; so code
    // never sees the difference, and a frame that takes thousands of children off does not shift
    // the list once per child.
    class Removals {
    public:
        explicit Removals(DisplayObjectContainer& container) : container_(container) {}
        Removals(const Removals&) = delete;
        Removals& operator=(const Removals&) = delete;
        ~Removals() { closeUp(); }
        // A child of another container (or of none) is left alone.
        void remove(const DisplayObjectRef& child);

    private:
        void closeUp();
        DisplayObjectContainer& container_;
        bool pending_ = false;
    };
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
    // Typed lookups: null when absent or of another class.
    //   auto lamp = child<MovieClip>("lamp1");
    //   auto inner = childPath<MovieClip>("band.binnen");   // a child of the child "band"
    template <class T = DisplayObject>
    std::shared_ptr<T> child(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    template <class T = DisplayObject>
    std::shared_ptr<T> childPath(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findPath(path));
    }
    // A child (or dotted path) the code cannot do without: when it is absent or of another class,
    // one trace line names the path and this container (once per container and path) and the
    // result is null, so the caller skips its step.
    template <class T = DisplayObject>
    std::shared_ptr<T> requireChild(std::string_view path) const {
        auto object = findPath(path);
        auto found = std::dynamic_pointer_cast<T>(object);
        if (!found) reportMissingChild(path, object != nullptr);
        return found;
    }
    // The object at a dotted path of instance names below this container, or null.
    DisplayObjectRef findPath(std::string_view path) const;

    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    bool contains(const DisplayObjectRef& object) const { return contains(object.get()); }
    const std::vector<DisplayObjectRef>& children() const { return children_; }
    // Changes with every change of the child list (an addition, a removal, a move), so that a
    // caller can tell whether positions it worked out still hold.
    std::uint64_t childListVersion() const { return childListVersion_; }

    // Off: the container takes the mouse hits of its children itself.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool isContainer() const override { return true; }
    bool hitShapes(const Affine3D& world, double sx, double sy) const override;
    void accumulateBounds(const Affine3D& world, const Homography& toTarget,
                          BoundsAccumulator& acc) const override;

private:
    void insertChild(const DisplayObjectRef& child, int index);
    // Whether taking the child off would run no listener.
    bool removalIsUnobserved(const DisplayObject& child) const;
    void reportMissingChild(std::string_view path, bool ofAnotherClass) const;
    mutable std::vector<std::string> reportedMissing_;
    std::vector<DisplayObjectRef> children_;
    std::uint64_t childListVersion_ = 0;
    bool mouseChildren_ = true;
};

using DisplayObjectContainerRef = std::shared_ptr<DisplayObjectContainer>;

// Dispatches a non-bubbling event to an object and every descendant, parents first. The subtree is
// snapshotted first, so listeners may change the tree.
void dispatchToSubtree(const DisplayObjectRef& root, const char* type);

}  // namespace platform
