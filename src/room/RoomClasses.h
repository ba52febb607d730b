#pragma once
// Binds the room engine's code classes to their names in the class registry.

#include "platform/library/ClassRegistry.h"

namespace room {

void registerRoomClasses(platform::ClassRegistry& registry);

}  // namespace room
