#include "room/SavedView.h"

#include "room/ItemName.h"
#include "room/ViewNumber.h"

namespace room {

namespace {

// Whether the world's timeline places an item on the frame of the view.
bool placesItemOn(const platform::ClipDef& timeline, int view) {
    for (const auto& p : timeline.children) {
        const int last = p.lastFrame > 0 ? p.lastFrame : timeline.frames;
        if (view >= p.firstFrame && view <= last && itemNumberOf(p.name)) return true;
    }
    return false;
}

}  // namespace

std::string savedViewProblem(const platform::MovieClip& world, int view) {
    if (view < 1 || view == view::kLevelRow) return "it is no view";
    if (view > world.totalFrames()) return "the world has no frame for it";
    if (view::isSpecialScene(view) && !(world.timeline() && placesItemOn(*world.timeline(), view)))
        return "it has no way out";
    return {};
}

}  // namespace room
