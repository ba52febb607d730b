// Render time of one full 800 x 480 frame: a room view built here, and the start screen as the
// game builds it; and a screenshot of the room view (drawing and writing the PNG file), and its
// PNG part alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/ClassRegistry.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"
#include "platform/render/Screenshooter.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/ExitHooks.h"
#include "shell/ShellClasses.h"
#include "shell/TracingTracker.h"

using namespace platform;

namespace {

SpriteRef placeholder(const char* symbol, double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->setSymbolName(symbol);
    s->setX(x);
    s->setY(y);
    return s;
}

// A room as the stand-in library shows it: a back wall and two side walls in perspective, each
// with labelled item placeholders, an inventory strip of 17 slots and a speech text.
StageRef roomView() {
    auto stage = std::make_shared<Stage>();
    auto room = std::make_shared<Sprite>();
    stage->addChild(room);
    for (int wall = 0; wall < 3; ++wall) {
        auto plane = placeholder("wall", wall == 1 ? -400 : 0, 0, 800, 480, 0xB0A080 + wall * 0x101010);
        if (wall != 1) {
            plane->setX(wall == 0 ? 0 : 800);
            plane->setRotationY(wall == 0 ? -70 : 70);
        }
        for (int i = 0; i < 10; ++i) {
            auto item =
                placeholder("itemClip", 40 + 70 * i, 120 + 25 * (i % 4), 60, 80, 0x705030 + i * 0x000811);
            auto knob = std::make_shared<Sprite>();
            knob->graphics().beginFill(0x303030);
            knob->graphics().drawEllipse(20, 30, 20, 20);
            item->addChild(knob);
            plane->addChild(item);
        }
        room->addChild(plane);
    }
    auto strip = placeholder("inventoryStrip", 0, 400, 800, 80, 0x202020);
    for (int slot = 0; slot < 17; ++slot) {
        auto box = placeholder("slotMC", 10 + slot * 46, 8, 42, 64, 0x505050);
        box->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(32, 32, 0xD0C080, "itemImage")));
        strip->addChild(box);
    }
    stage->addChild(strip);
    auto speech = std::make_shared<TextField>();
    speech->setText("It is locked.\nMaybe there is a key somewhere.");
    speech->setFontSize(18);
    speech->setBoxSize(400, 60);
    speech->setX(200);
    speech->setY(20);
    stage->addChild(speech);
    return stage;
}

void BM_RenderRoomView(benchmark::State& state) {
    StageRef stage = roomView();
    Canvas canvas(800, 480);
    DisplayListRenderer renderer;
    for (auto _ : state) {
        renderer.render(*stage, canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
// Figure: drawing one 800 x 480 frame of the room scene built here.
BENCHMARK(BM_RenderRoomView)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_RoomScreenshot(benchmark::State& state) {
    StageRef stage = roomView();
    Screenshooter shooter;
    const auto file = std::filesystem::temp_directory_path() / "quorvtolv-render-bench-room.png";
    for (auto _ : state) benchmark::DoNotOptimize(shooter.write(*stage, file));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
// Figure: one screenshot of the room scene: drawn, encoded and written as an 800 x 480 PNG file.
BENCHMARK(BM_RoomScreenshot)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

void BM_RoomPicture(benchmark::State& state) {
    StageRef stage = roomView();
    Canvas canvas(800, 480);
    DisplayListRenderer renderer;
    renderer.render(*stage, canvas);
    const auto file = std::filesystem::temp_directory_path() / "quorvtolv-render-bench-picture.png";
    for (auto _ : state) benchmark::DoNotOptimize(canvas.writePng(file.string()));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
// Figure: the PNG part of a screenshot: the drawn room scene encoded and written to its file.
BENCHMARK(BM_RoomPicture)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The game started as the headless runner starts it (library, document class "Main" from the
// registry), past the preloader onto the start screen, with its data in a temporary folder.
class StartScreen {
public:
    StartScreen() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvtolv-render-bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        previousSink_ = setTraceSink([](std::string_view) {});
        HeadlessOptions options;
        options.libraryDir = std::string(QUORVTOLV_ASSET_DIR) + "/library";
        options.dataDir = dir_.string();
        HeadlessRunner runner(options);
        runner.onStart = [](Runtime& runtime) {
            if (auto main = ClassRegistry::current().createDisplayObject("Main"))
                runtime.stage()->addChild(main);
        };
        shell::registerShellClasses(ClassRegistry::current());
        shell::Tracker::setFactory(shell::TracingTracker::factory());
        runner.setUp();
        runtime_ = std::make_unique<Runtime>();
        runner.populate(*runtime_);
        // Continue on the preloader at frame 5; the start screen's fade has ended by frame 100.
        runtime_->run(4);
        runtime_->down(400, 400);
        runtime_->up(400, 400);
        runtime_->run(96);
    }
    ~StartScreen() {
        ExitHooks::run();
        runtime_.reset();  // ends the session
        setTraceSink(previousSink_);
        std::filesystem::remove_all(dir_);
    }
    Stage& stage() { return *runtime_->stage(); }

private:
    std::filesystem::path dir_;
    TraceSink previousSink_;
    std::unique_ptr<Runtime> runtime_;
};

void BM_RenderStartScreen(benchmark::State& state) {
    StartScreen game;
    Canvas canvas(800, 480);
    DisplayListRenderer renderer;
    for (auto _ : state) {
        renderer.render(game.stage(), canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
// Figure: drawing one 800 x 480 frame of the start screen as the game builds it.
BENCHMARK(BM_RenderStartScreen)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
