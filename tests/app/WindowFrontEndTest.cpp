#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenDrivers.h"
#include "WindowFrontEnd.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/TextPainter.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/system/ExitHooks.h"
#include "platform/value/Function.h"

using namespace platform;

namespace {

void pushMouse(SDL_Window* window, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

struct Received {
    std::string type;
    double stageX, stageY;
};

}  // namespace

// A few hundred frames of the real window loop under SDL's offscreen driver, with mouse input
// pushed into SDL's queue (and a resize) while it runs.
TEST(WindowFrontEndTest, RunsFramesTurnsMouseIntoTouchesAndClosesThroughTheExitPath) {
    useOffscreenDrivers();
    TraceCapture traces;
    Runtime runtime(std::make_shared<RealClock>());
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0x20A040);
    button->graphics().drawRect(300, 200, 200, 80);
    runtime.stage()->addChild(button);

    std::vector<Received> received;
    for (const char* type :
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        button->addEventListener(type, Function::make(Function::Body([&received](Args args) {
                                     auto e = args[0].as<MouseEvent>();
                                     received.push_back({e->type(), e->stageX(), e->stageY()});
                                     return Value();
                                 })));
    }
    bool deactivated = false;
    runtime.stage()->addEventListener(Event::DEACTIVATE, Function::make([&] { deactivated = true; }));
    int exitHookRuns = 0;
    ExitHooks::add([&] { ++exitHookRuns; });

    app::WindowOptions options;
    options.maxFrames = 300;
    app::WindowFrontEnd front(runtime, options);
    ASSERT_TRUE(front.open());
    EXPECT_TRUE(front.soundPlaying());
    SDL_Window* window = front.window();
    // A sound that loops for the whole run is mixed and queued after every frame.
    SoundLibrary::define("bingMC", {400, ""});
    Sound::fromLibrary("bingMC")->play(0, 9999);
    std::uint64_t frame = 0;
    runtime.onTimers.push_back([&] {
        switch (++frame) {
            case 20:  // a press and release on the button at 800 x 480: window = stage
                pushMouse(window, SDL_MOUSEBUTTONDOWN, 400, 240);
                pushMouse(window, SDL_MOUSEMOTION, 410, 250);
                pushMouse(window, SDL_MOUSEBUTTONUP, 410, 250);
                break;
            case 40:  // a wider window: bars of 100 px left and right
                SDL_SetWindowSize(window, 1000, 480);
                break;
            case 80:
                pushMouse(window, SDL_MOUSEBUTTONDOWN, 20, 240);  // on a bar: no touch
                pushMouse(window, SDL_MOUSEBUTTONUP, 20, 240);
                pushMouse(window, SDL_MOUSEMOTION, 500, 240);      // no touch down: no move
                pushMouse(window, SDL_MOUSEBUTTONDOWN, 500, 240);  // stage (400, 240)
                pushMouse(window, SDL_MOUSEBUTTONUP, 560, 270);    // stage (460, 270)
                break;
        }
    });
    front.run();

    ASSERT_EQ(received.size(), 7u);
    const std::vector<std::string> expectedTypes = {"mouseDown", "mouseMove", "mouseUp", "click",
                                                    "mouseDown", "mouseUp",   "click"};
    for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i].type, expectedTypes[i]) << i;
    EXPECT_DOUBLE_EQ(received[1].stageX, 410);
    EXPECT_DOUBLE_EQ(received[1].stageY, 250);
    EXPECT_DOUBLE_EQ(received[4].stageX, 400);
    EXPECT_DOUBLE_EQ(received[4].stageY, 240);
    EXPECT_DOUBLE_EQ(received[5].stageX, 460);
    EXPECT_DOUBLE_EQ(received[5].stageY, 270);
    EXPECT_EQ(frame, 300u);
    EXPECT_TRUE(deactivated);
    EXPECT_EQ(exitHookRuns, 1);
    // Only the sound feed may speak: how it followed the device, and where frames stalled so long
    // that the device ran dry (a loaded machine).
    for (const auto& line : traces.lines()) EXPECT_EQ(line.rfind("sound: ", 0), 0u) << line;

    // The last frame shows the stage letter-boxed in the wider window.
    const Canvas* canvas = front.canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width(), 1000);
    EXPECT_EQ(canvas->pixel(50, 240), 0xFF000000u);
    EXPECT_EQ(canvas->pixel(500, 240), 0xFF20A040u);
}

TEST(WindowFrontEndTest, WithoutADisplayOpenFailsWithOneTraceLine) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    TraceCapture traces;
    Runtime runtime;
    app::WindowFrontEnd front(runtime, {});
    EXPECT_FALSE(front.open());
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.contains("no window: "));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// Without an audio device the window opens and runs its frames silently, after one trace line.
TEST(WindowFrontEndTest, WithoutAnAudioDeviceTheGameRunsOnSilently) {
    useOffscreenDrivers();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TraceCapture traces;
    Runtime runtime(std::make_shared<RealClock>());
    SoundLibrary::define("bingMC", {400, ""});
    Sound::fromLibrary("bingMC")->play(0, 9999);
    app::WindowOptions options;
    options.maxFrames = 20;
    app::WindowFrontEnd front(runtime, options);
    ASSERT_TRUE(front.open());
    EXPECT_FALSE(front.soundPlaying());
    front.run();
    EXPECT_EQ(runtime.frameCount(), 20u);
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.contains("no sound: "));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
