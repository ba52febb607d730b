// Cost of the room's ambient particles: one frame of the loop (tween walk, enter-frame, timelines)
// with a world clip holding N fluttering fluff particles, the room's presentation step included.
// The counter per_particle is the frame's cost divided by the particles on show.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/RandomSource.h"
#include "room/ParticleFactory.h"
#include "room/ParticleType.h"
#include "room/RoomFx.h"
#include "room/RoomFxClasses.h"

namespace {

// The engine as the particles see it: a room box at rest and a world clip beside it.
class BenchHost : public room::RoomFxHost {
public:
    BenchHost() {
        walls->setX(95);
        walls->setY(50);
        world->setX(95);
        world->setY(50);
        engine->addChild(walls);
        engine->addChild(world);
    }
    platform::DisplayObjectContainer& engineClip() override { return *engine; }
    platform::DisplayObject* roomBox() const override { return walls.get(); }
    int placeX() const override { return 95; }
    int placeY() const override { return 50; }
    platform::DisplayObjectContainer* worldClip() const override { return world.get(); }
    double currentPos() const override { return 3; }
    int levelNum() const override { return 1; }
    bool gameEnded() const override { return false; }
    void startLock(int, bool) override {}
    void setGameLocked(bool) override {}
    int overlayMode() const override { return 0; }
    void setOverlayMode(int) override {}
    platform::DisplayObject* blackLayer() const override { return nullptr; }
    double fingerX() const override { return 400; }
    double fingerY() const override { return 240; }
    double worldInfo(int, int) const override { return 0; }
    void saveWorldInfo(int, const platform::Value&, int) override {}

    platform::MovieClipRef engine = std::make_shared<platform::MovieClip>();
    platform::MovieClipRef walls = std::make_shared<platform::MovieClip>();
    platform::MovieClipRef world = std::make_shared<platform::MovieClip>();
};

void BM_FrameWithAmbientParticles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // A fresh session (seed-1 random source, empty library and registry).
    platform::Session::current().end();
    platform::TraceCapture quiet;
    auto runtime = std::make_unique<platform::Runtime>();
    auto& library = platform::SymbolLibrary::current();
    library.loadFile(std::filesystem::path(QUORVTOLV_ASSET_DIR) / "library" / "roomfx.json");
    room::registerRoomFxClasses(platform::ClassRegistry::current());
    {
        auto host = std::make_shared<BenchHost>();
        runtime->stage()->addChild(host->engine);
        room::RoomFx fx(host);
        auto& world = *host->world;
        std::int64_t frame = 0;
        for (auto _ : state) {
            // Fluff fades out within about a minute: top the count up now and then (a few
            // creations every few seconds are part of the ambient cost).
            if (frame++ % 256 == 0)
                for (int n = room::ParticleFactory::countParticles(world); n < count; ++n)
                    fx.particles().createParticle(platform::Value(room::ParticleType::kFluff),
                                                  platform::random() * 800 - 95,
                                                  platform::random() * 480 - 50, true, "none");
            runtime->frame();
            fx.update();
        }
        // Seconds per particle and frame.
        state.counters["per_particle"] =
            benchmark::Counter(static_cast<double>(count),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        fx.remove();
        runtime->stage()->removeChild(host->engine.get());
    }
    // Ends the session: tweens, registries and the library go.
    runtime.reset();
}
// Figure: one room frame with 3 or 50 ambient particles; per_particle is the share of one.
BENCHMARK(BM_FrameWithAmbientParticles)->Arg(3)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
