#pragma once
// The display list as a renderer sees it: every visible object in drawing order (parents before
// children, bottom child first) with its concatenated 3D transform, the projected map of its local
// plane onto the stage, and its concatenated colour transform (alpha folded into the alpha
// multiplier, each level's alpha clamped to [0, 1]). Invisible objects and their subtrees are skipped.

#include <functional>

#include "platform/display/DisplayObject.h"

namespace platform {

struct RenderItem {
    const DisplayObject* object = nullptr;
    Affine3D world;              // local -> stage space (before projection)
    Homography screen;           // local plane -> stage, perspective included
    ColorTransformValues color;  // concatenated colour transform, alpha included
    int depth = 0;               // 0 for the root
};

void walkDisplayList(const DisplayObject& root, const std::function<void(const RenderItem&)>& visit);

// A hash of what the display list shows (names, symbols, transforms, alpha, visibility, frames,
// texts), for determinism checks: two runs of one script give the same hash.
std::uint64_t displayListHash(const DisplayObject& root);

}  // namespace platform
