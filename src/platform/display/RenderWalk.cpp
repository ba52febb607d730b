/*
 * Gives renderers and tests two views of a display tree. walk visits objects depth first, each
 * parent before its children and children in list order. It passes down the concatenated 3D
 * transform and colour transform, and skips invisible objects and masks with their whole subtrees.
 * hashTree walks every object, including invisible ones, and feeds names, transforms, frames and
 * texts into one 64-bit hash.
 */
#include "platform/display/RenderWalk.h"

#include <algorithm>
#include <cstring>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/geom/Perspective.h"

namespace platform {

namespace {
void walk(const DisplayObject& o, const Affine3D& parentWorld, const ColorTransformValues& parentColor,
          int depth, bool isRoot, const std::function<void(const RenderItem&)>& visit) {
    if (!o.visible() || o.isMask()) return;
    RenderItem item;
    item.object = &o;
    // The root's world transform is only its own local transform. Every other object's is its
    // parent's world times its local.
    item.world = isRoot ? o.localTransform() : parentWorld * o.localTransform();
    item.screen = Perspective::project(item.world);
    ColorTransformValues own = o.colorTransform();
    // Alpha is clamped to [0, 1] at each level before it is concatenated into the alpha
    // multiplier.
    own.alphaMultiplier *= std::clamp(o.alpha(), 0.0, 1.0);
    item.color = parentColor.concatenated(own);
    item.depth = depth;
    visit(item);
    if (o.isContainer())
        for (auto& c : static_cast<const DisplayObjectContainer&>(o).children())
            walk(*c, item.world, item.color, depth + 1, false, visit);
}

// An FNV-1a style hash: each byte is xored in, then multiplied, so the result depends on byte
// order.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the double, so 0.0 and -0.0 hash differently.
    void number(double d) { bytes(&d, sizeof d); }
    void text(const std::string& s) {
        bytes(s.data(), s.size());
        // The zero byte ends each string, so "ab","c" and "a","bc" hash differently.
        bytes("", 1);
    }
};

void hashTree(const DisplayObject& o, Fnv& f) {
    f.text(o.name());
    f.text(o.symbolName());
    for (double d :
         {o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.rotationX(), o.rotationY(), o.alpha()})
        f.number(d);
    f.number(o.visible() ? 1 : 0);
    if (auto* clip = dynamic_cast<const MovieClip*>(&o)) f.number(clip->currentFrame());
    if (auto* text = dynamic_cast<const TextField*>(&o)) f.text(text->text());
    if (o.isContainer()) {
        auto& kids = static_cast<const DisplayObjectContainer&>(o).children();
        // The child count goes in before the children, so trees of different shape with the same
        // fields still differ.
        f.number(static_cast<double>(kids.size()));
        for (auto& c : kids) hashTree(*c, f);
    }
}
}  // namespace

void walkDisplayList(const DisplayObject& root, const std::function<void(const RenderItem&)>& visit) {
    walk(root, Affine3D::identity(), ColorTransformValues{}, 0, true, visit);
}

std::uint64_t displayListHash(const DisplayObject& root) {
    Fnv f;
    hashTree(root, f);
    return f.h;
}

}  // namespace platform
