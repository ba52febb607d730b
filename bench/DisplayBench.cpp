// Costs of the display list the game leans on every frame: a shape hit test over the children of a
// world clip, and a frame of the loop with many enter-frame listeners.

#include <benchmark/benchmark.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

using namespace platform;

namespace {

std::shared_ptr<Sprite> worldWithChildren(int count) {
    auto world = std::make_shared<Sprite>();
    world->setX(40);
    world->setScaleX(1.2);
    world->setScaleY(1.2);
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<Sprite>();
        item->graphics().drawRect(-10, -10, 20, 20);
        item->setX(20 + (i % 10) * 60);
        item->setY(20 + (i / 10) * 40);
        item->setRotation(i * 7);
        world->addChild(item);
    }
    return world;
}

// hitTestPoint with the shape flag on a clip of 100 children, at a point no child covers (the worst
// case: every child is tested).
void BM_HitTestPointOver100Children(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    auto world = worldWithChildren(100);
    stage->addChild(world);
    for (auto _ : state) benchmark::DoNotOptimize(world->hitTestPoint(799, 479, true));
}
// Figure: one shape-exact hit test that misses all 100 flat children.
BENCHMARK(BM_HitTestPointOver100Children);

// The same with the world turned in 3D (the room's side walls).
void BM_HitTestPointOver100Children3D(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    auto world = worldWithChildren(100);
    world->setRotationY(20);
    stage->addChild(world);
    for (auto _ : state) benchmark::DoNotOptimize(world->hitTestPoint(799, 479, true));
}
// Figure: the same hit test with the children on a plane turned in 3D.
BENCHMARK(BM_HitTestPointOver100Children3D);

// One frame of the loop with 1,000 display objects listening to enter-frame (each adds to x).
void BM_FrameWith1000EnterFrameListeners(benchmark::State& state) {
    Runtime runtime;
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i = 0; i < 1000; ++i) {
        auto s = std::make_shared<Shape>();
        Shape* raw = s.get();
        s->addEventListener(Event::ENTER_FRAME, Function::make([raw] { raw->setX(raw->x() + 1); }));
        runtime.stage()->addChild(s);
        shapes.push_back(std::move(s));
    }
    for (auto _ : state) runtime.frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
// Figure: one frame of the loop delivering enter-frame to 1,000 listeners.
BENCHMARK(BM_FrameWith1000EnterFrameListeners);

}  // namespace

BENCHMARK_MAIN();
