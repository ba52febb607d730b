#pragma once
// The parts of the second and third worlds' stand-in items whose timelines must hold still until
// the code moves them (library clips play by default): a phone's lines, a duck's feet, a teat's
// jet. Each is a scripted symbol like the game's own clips.

#include "platform/library/ClassRegistry.h"

namespace worlds {

void registerWorldPartSymbols(platform::ClassRegistry& registry);

}  // namespace worlds
