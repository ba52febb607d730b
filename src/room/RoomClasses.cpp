#include "room/RoomClasses.h"

#include "room/DolmTest.h"
#include "shell/Document.h"

namespace room {

void registerRoomClasses(platform::ClassRegistry& registry) {
    // The document passes (level, item grid, world grid, inventory, document).
    registry.registerFactory(DolmTest::kSymbol, [](platform::Args args) -> platform::ObjectRef {
        auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : platform::Value(); };
        std::weak_ptr<shell::Document> document =
            std::dynamic_pointer_cast<shell::Document>(arg(4).isObject() ? arg(4).asObject() : nullptr);
        return DolmTest::create(arg(0).toInt32(), arg(1).asArray(), arg(2).asArray(), arg(3).asArray(),
                                document);
    });
}

}  // namespace room
