#include "room/RoomClasses.h"

#include "room/DolmTest.h"
#include "shell/RoomArgs.h"

namespace room {

void registerRoomClasses(platform::ClassRegistry& registry) {
    // The document passes the level, its save views and itself (weakly) in one checked bundle.
    registry.registerWith<shell::RoomArgs>(DolmTest::kSymbol, [](const shell::RoomArgs& args) {
        return DolmTest::create(args.level, args.items.array(), args.world.array(), args.inventory.array(),
                                args.document);
    });
}

}  // namespace room
