#pragma once
// The parts of the second and third worlds' stand-in items that rest on their first frame until
// the code plays them once, then go back to it: a parrot's body, a head, a teat, the tank's water.
// Each is a scripted symbol like the game's own clips; parts that only rest stop by library data.

#include "platform/library/ClassRegistry.h"

namespace worlds {

void registerWorldPartSymbols(platform::ClassRegistry& registry);

}  // namespace worlds
