#include "FakeRoomHost.h"

namespace roomtest {

FakeRoomHost::FakeRoomHost()
    : engine(std::make_shared<platform::MovieClip>()),
      walls(std::make_shared<platform::MovieClip>()),
      black(std::make_shared<platform::MovieClip>()) {
    walls->setX(restX);
    walls->setY(restY);
    engine->addChild(walls);
    newWorld();
    engine->addChild(black);
}

void FakeRoomHost::newWorld() {
    if (world && world->parent()) world->parent()->removeChild(world.get());
    world = std::make_shared<platform::MovieClip>();
    world->setX(restX);
    world->setY(restY);
    engine->addChildAt(world, engine->getChildIndex(walls) + 1);
}

platform::DisplayObject* FakeRoomHost::itemClip(int itemNumber) const {
    auto it = items.find(itemNumber);
    return it == items.end() ? nullptr : it->second.get();
}

double FakeRoomHost::worldInfo(int row, int index) const {
    auto it = grid.find({row, index});
    return it == grid.end() ? 0 : it->second;
}

void FakeRoomHost::saveWorldInfo(int index, const platform::Value& value, int row) {
    grid[{row < 0 ? static_cast<int>(view) : row, index}] = value.toNumber();
}

}  // namespace roomtest
