/*
 * Registers four library clip classes, each under its own kSymbol, so the registry can make them
 * by name.
 */
#include "room/RoomFxClasses.h"

#include "room/inventPijl.h"
#include "room/inventVakje.h"
#include "room/lightOverMC.h"
#include "room/txtWolkMC.h"

namespace room {

void registerRoomFxClasses(platform::ClassRegistry& registry) {
    registry.registerClass<inventPijl>(inventPijl::kSymbol);
    registry.registerClass<inventVakje>(inventVakje::kSymbol);
    registry.registerClass<lightOverMC>(lightOverMC::kSymbol);
    registry.registerClass<txtWolkMC>(txtWolkMC::kSymbol);
}

}  // namespace room
