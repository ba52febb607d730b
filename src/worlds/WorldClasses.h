#pragma once
// Binds the worlds' code classes to their names in the class registry: the level worlds (the room
// engine makes them by name for every view) and the library symbols whose timelines carry scripts.

#include "platform/library/ClassRegistry.h"

namespace worlds {

void registerWorldClasses(platform::ClassRegistry& registry);

}  // namespace worlds
