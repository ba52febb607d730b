/*
 * Builds the fake engine's clip tree and runs its input lock on a one-shot timer. Its world-state
 * grid is a map that gives 0 for any cell never written. The engine's children run in this order:
 * walls, world, black. newWorld keeps the world directly above the walls when it is replaced.
 */
#include "FakeRoomHost.h"

#include "platform/time/TimerEvent.h"

namespace roomtest {

FakeRoomHost::FakeRoomHost()
    : engine(std::make_shared<platform::MovieClip>()),
      walls(std::make_shared<platform::MovieClip>()),
      black(std::make_shared<platform::MovieClip>()) {
    walls->setX(restX);
    walls->setY(restY);
    engine->addChild(walls);
    // The world is added after the walls so that newWorld can put it at the walls' index + 1,
    // below the black layer that comes next.
    newWorld();
    engine->addChild(black);
}

void FakeRoomHost::newWorld() {
    // The old world leaves whatever parent it has before a fresh one takes its place.
    if (world && world->parent()) world->parent()->removeChild(world.get());
    world = std::make_shared<platform::MovieClip>();
    world->setX(restX);
    world->setY(restY);
    engine->addChildAt(world, engine->getChildIndex(walls) + 1);
}

void FakeRoomHost::startLock(int ms, bool reset) {
    // Stopping the old timer, and the identity check below, both keep a replaced lock from ending
    // the new one.
    if (lockTimer) lockTimer->stop();
    lockTimer = platform::Timer::make(ms, 1);
    std::weak_ptr<FakeRoomHost> weak = weak_from_this();
    std::weak_ptr<platform::Timer> timer = lockTimer;
    // The callback holds only weak pointers. A timer that fires after the host is destroyed, or
    // after a newer lock has replaced it, returns without touching any state.
    lockTimer->addEventListener(platform::TimerEvent::TIMER, platform::Function::make([weak, timer, reset] {
                                    auto host = weak.lock();
                                    if (!host || host->lockTimer != timer.lock()) return;
                                    host->gameLocked = false;
                                    if (reset) host->mode = 0;
                                    host->lockTimer = nullptr;
                                }));
    gameLocked = true;
    lockTimer->start();
}

double FakeRoomHost::worldInfo(int row, int index) const {
    auto it = grid.find({row, index});
    return it == grid.end() ? 0 : it->second;
}

void FakeRoomHost::saveWorldInfo(int index, const platform::Value& value, int row) {
    // A negative row means the current view, cut to an int; a view of 1.5 writes to row 1.
    grid[{row < 0 ? static_cast<int>(view) : row, index}] = value.toNumber();
}

}  // namespace roomtest
