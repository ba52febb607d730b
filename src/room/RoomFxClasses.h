#pragma once
// Registers the room's small library clip classes by name.

#include "platform/library/ClassRegistry.h"

namespace room {

void registerRoomFxClasses(platform::ClassRegistry& registry);

}  // namespace room
