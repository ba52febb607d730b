#include "room/RoomClasses.h"

#include "room/DolmTest.h"
#include "room/RoomFxClasses.h"
#include "shell/RoomArgs.h"

namespace room {

void registerRoomClasses(platform::ClassRegistry& registry) {
    registerRoomFxClasses(registry);
    // The document passes the level, its save views and itself (weakly) in one checked bundle.
    registry.registerWith<DolmTest, shell::RoomArgs>(DolmTest::kSymbol);
}

}  // namespace room
