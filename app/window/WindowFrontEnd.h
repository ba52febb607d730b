#pragma once
// The window front end: an SDL2 window showing the stage letter-boxed at any size (keeping
// 800:480), the runtime's frames at 60 per second on the real clock, and the mouse as the stage's
// first touch (press, motion, release), the game's sound through the default audio device. Closing the window
// dispatches deactivate, runs the exit hooks (the game flushes its save there), and ends the loop.
// Its frames never wait for the disk: saves are written on the storage thread meanwhile.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "WindowAudio.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"
#include "platform/render/Letterbox.h"

namespace platform {
class Runtime;
}

namespace app {

struct WindowOptions {
    std::string title = "QuorvTolv";
    int width = 800;
    int height = 480;
    // Stop after this many frames (0: until the window is closed); used by smoke tests.
    std::uint64_t maxFrames = 0;
};

class WindowFrontEnd {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    WindowFrontEnd(platform::Runtime& runtime, WindowOptions options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Opens the window; false (one trace line) when there is no display or SDL fails. The sound
    // opens with it; without an audio device the window runs silently.
    bool open();
    // Runs frames until the window closes or the frame limit is reached, then closes cleanly.
    void run();
    // Tells the player why the game cannot go on: a message box over the window (none on the
    // offscreen driver, which has nowhere to show one) and the same text on standard error.
    void showError(const std::string& message);

    SDL_Window* window() const { return window_; }
    // The last frame drawn (null before the window opens).
    const platform::Canvas* canvas() const { return canvas_.get(); }
    // Where the stage lands in window coordinates (mouse events use these).
    const platform::Viewport& windowViewport() const { return mouseView_; }
    // Whether the game's sound reaches an audio device.
    bool soundPlaying() const { return audio_.playing(); }

    // The runtime's key code of an SDL key (0: not delivered).
    static unsigned keyCodeOf(int sym);

private:
    void handle(const SDL_Event& event);
    void mouse(int kind, double wx, double wy);
    void layout();
    void renderFrame();
    void present();
    void close();

    platform::Runtime& runtime_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::unique_ptr<platform::Canvas> canvas_;
    platform::DisplayListRenderer drawer_;
    WindowAudio audio_;
    platform::Viewport mouseView_;
    platform::Viewport pixelView_;
    bool sdlStarted_ = false;
    bool pressed_ = false;
    bool quit_ = false;
    bool drawn_ = false;
};

}  // namespace app
