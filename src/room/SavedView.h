#pragma once
// Whether a world can open its level at a saved view. A save may name a view the level's world
// does not have (a damaged or foreign save); opening it would leave the player in a dark view with
// no way out, so the room opens the level's first view instead.

#include <string>

#include "platform/display/MovieClip.h"

namespace room {

// The view a level opens at when its saved view cannot be shown.
inline constexpr int kFirstView = 3;

// Why the world cannot show the saved view, or "" when it can: the view is no view (100 or less
// than 1), the world's timeline has no frame for it, or it is a scene without arrows whose frame
// holds no item to leave it by.
std::string savedViewProblem(const platform::MovieClip& world, int view);

}  // namespace room
