#pragma once
// A copy of a value tree that another thread can turn into its stored text (the form of
// ValueJsonWriter.h) while the game goes on changing the tree.
//
// A ValueSnapshotter takes the copies of one stored object on the game's thread. It remembers each
// list of its last copy with the list's revision (Array.h), so the next copy reuses an unchanged
// list, and the text once made for it, without reading it: a save in play reads only the rows that
// changed since the last one. Lists that hold objects other than lists, and objects, are copied
// every time (their changes are not counted). A snapshot holds no reference into the tree, only
// plain copies, so its text may be made on any thread, by one thread at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/value/Object.h"

namespace platform {

class ValueSnapshot {
public:
    struct Node;
    using NodeRef = std::shared_ptr<const Node>;

    ValueSnapshot() = default;
    ValueSnapshot(NodeRef root, bool hadCycle) : root_(std::move(root)), hadCycle_(hadCycle) {}

    // The stored text of the tree as it was when taken; sizeHint spares the text's regrowth.
    std::string text(std::size_t sizeHint = 0) const;
    // A reference back to an enclosing object was met, and is stored as null.
    bool hadCycle() const { return hadCycle_; }

private:
    NodeRef root_;
    bool hadCycle_ = false;
};

class ValueSnapshotter {
public:
    // remember = false: a one-off copy that keeps nothing for the next.
    explicit ValueSnapshotter(bool remember = true) : remember_(remember) {}
    ~ValueSnapshotter();
    ValueSnapshotter(const ValueSnapshotter&) = delete;
    ValueSnapshotter& operator=(const ValueSnapshotter&) = delete;

    ValueSnapshot take(const Object& root);

private:
    using NodeRef = ValueSnapshot::NodeRef;
    // A list of the last copy: what it was (the array kept alive, so no other list can take its
    // address meanwhile), its copy, and the lists it holds with their copies.
    struct Remembered {
        ObjectRef array;
        std::uint64_t revision = 0;
        NodeRef node;
        std::vector<std::pair<ObjectRef, NodeRef>> children;
        std::uint64_t seen = 0;
    };

    // `clean` turns false when the copy cannot be remembered (a plain object or a cycle under it).
    NodeRef list(const ObjectRef& ref, bool& clean);
    // The remembered copy when the lists under it are unchanged too, else null.
    NodeRef reused(Remembered& entry);
    // A new copy of a list; remembered when `ref` is given and nothing under it forbids it.
    NodeRef build(const Object& array, const ObjectRef* ref, bool& clean);
    NodeRef dictionary(const Object& object);
    bool open(const Object* object) const;

    bool remember_;
    std::unordered_map<const Object*, Remembered> remembered_;
    std::uint64_t generation_ = 0;
    std::vector<const Object*> stack_;
    bool hadCycle_ = false;
};

}  // namespace platform
