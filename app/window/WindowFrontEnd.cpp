/*
 * Runs the game in an SDL window: open makes the window, renderer and texture, points the
 * runtime's render hook at a Cairo canvas, and opens sound. run then loops: it polls events, steps
 * one runtime frame, pumps audio and presents the canvas when that frame drew, paced against the
 * performance counter. Mouse positions are mapped through a letterbox to stage coordinates and
 * keys to the runtime's codes. close, reached at the loop's end, deactivates the runtime and runs
 * the exit hooks.
 */
#include "WindowFrontEnd.h"

#include <iostream>
#include <string_view>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/system/ExitHooks.h"

namespace app {

using platform::Letterbox;
using platform::Stage;

namespace {
enum MouseKind { kDown, kMove, kUp };
constexpr int kMinimumWidth = 200;
constexpr int kMinimumHeight = 120;
// Frames more than this far behind the clock are dropped instead of rushed.
constexpr double kMaxLagMs = 4 * WindowFrontEnd::kFrameMs;

// Milliseconds from the high-resolution counter, used only for pacing.
double nowMs() {
    return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

WindowFrontEnd::WindowFrontEnd(platform::Runtime& runtime, WindowOptions options)
    : runtime_(runtime), options_(std::move(options)) {}

WindowFrontEnd::~WindowFrontEnd() {
    // Cleared first so the runtime cannot call renderFrame on a front end being destroyed.
    runtime_.onRender = nullptr;
    audio_.close();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool WindowFrontEnd::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        platform::trace(std::string("no window: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // A failed default renderer falls back to software rendering before giving up.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        platform::trace(std::string("no window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    layout();
    runtime_.onRender = [this](const Stage&) { renderFrame(); };
    // Its result is ignored: without sound the game runs on.
    audio_.open();
    return true;
}

void WindowFrontEnd::layout() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // On a high-DPI screen pixels outnumber points, so the mouse is fitted in window points and
    // drawing in renderer pixels; a failed or empty size keeps the old layout.
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
    mouseView_ = Letterbox::fit(ww, wh, Stage::kWidth, Stage::kHeight);
    pixelView_ = Letterbox::fit(pw, ph, Stage::kWidth, Stage::kHeight);
    if (!canvas_) canvas_ = std::make_unique<platform::Canvas>(pw, ph);
    canvas_->resize(pw, ph);
    // The texture is rebuilt only when the pixel size changes, as after a resize.
    if (!texture_ || textureWidth_ != pw || textureHeight_ != ph) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Cairo's ARGB32 words are SDL's ARGB8888: the canvas uploads without conversion.
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        // No blending: each upload replaces the whole picture.
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureWidth_ = pw;
        textureHeight_ = ph;
    }
}

void WindowFrontEnd::showError(const std::string& message) {
    std::cerr << "quorvtolv: " << message << "\n";
    const char* driver = SDL_GetCurrentVideoDriver();
    // The offscreen driver has no screen to show a box on, so the error goes only to stderr.
    if (driver && std::string_view(driver) == "offscreen") return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options_.title.c_str(), message.c_str(), window_) != 0)
        platform::trace(std::string("no message box: ") + SDL_GetError());
}

void WindowFrontEnd::run() {
    if (!window_) return;
    // Frames on the real clock never wait for the disk: the room's saves are written meanwhile
    // (the pause screen, a reset and the end of the session still wait for theirs).
    platform::FileWriteQueue::setWaitEachFrame(false);
    std::uint64_t frames = 0;
    double next = nowMs();
    while (!quit_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) break;
        // renderFrame sets drawn_ during the frame, so a frame that renders nothing presents
        // nothing.
        drawn_ = false;
        runtime_.frame();
        audio_.pump();
        if (drawn_) present();
        // maxFrames 0 means no limit.
        if (options_.maxFrames && ++frames >= options_.maxFrames) break;
        next += kFrameMs;
        double now = nowMs();
        // Ahead of schedule the loop sleeps; a little behind, it runs the next frame at once to
        // catch up; more than kMaxLagMs behind, the schedule restarts from now and the missed
        // frames are dropped.
        if (next > now)
            SDL_Delay(static_cast<Uint32>(next - now));
        else if (now - next > kMaxLagMs)
            next = now;
    }
    close();
}

unsigned WindowFrontEnd::keyCodeOf(int sym) {
    // The runtime's key codes: letters and digits as their capital ASCII codes.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<unsigned>(sym - SDLK_a + 'A');
    // SDL's digit keycodes are already the ASCII codes of '0' to '9'.
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<unsigned>(sym);
    switch (sym) {
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_SPACE:
            return 32;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return 39;
        case SDLK_DOWN:
            return 40;
        case SDLK_DELETE:
            return 46;
        default:
            // 0 means no code, and handle sends nothing to the runtime for it.
            return 0;
    }
}

void WindowFrontEnd::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layout();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime_.deactivate();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) runtime_.activate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button presses and releases; motion is passed on whatever button is
            // held.
            if (event.button.button == SDL_BUTTON_LEFT) mouse(kDown, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            mouse(kMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) mouse(kUp, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            if (unsigned code = keyCodeOf(event.key.keysym.sym); code != 0) runtime_.key(code);
            break;
        default:
            break;
    }
}

void WindowFrontEnd::mouse(int kind, double wx, double wy) {
    double sx = 0, sy = 0;
    bool inside = Letterbox::windowToStage(mouseView_, Stage::kWidth, Stage::kHeight, wx, wy, sx, sy);
    // The mouse stands in for the first touch: a touch starts on the stage, moves only while it is
    // down, and ends where it is released (at the stage's edge if released on a bar).
    switch (kind) {
        case kDown:
            // A press on a letterbox bar, or a second press while one is down, starts nothing.
            if (!inside || pressed_) return;
            pressed_ = true;
            runtime_.down(sx, sy);
            break;
        case kMove:
            if (pressed_) runtime_.move(sx, sy);
            break;
        case kUp:
            if (!pressed_) return;
            pressed_ = false;
            runtime_.up(sx, sy);
            break;
    }
}

void WindowFrontEnd::renderFrame() {
    // Before layout has made a canvas nothing is drawn and drawn_ stays false.
    if (!canvas_) return;
    drawer_.render(*runtime_.stage(), *canvas_, pixelView_);
    drawn_ = true;
}

void WindowFrontEnd::present() {
    // Without a texture, after a failed creation, the frame is not shown.
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, canvas_->pixels(), canvas_->stride());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::close() {
    // The way out of the game: the application loses focus, then what must be saved is flushed.
    runtime_.deactivate();
    platform::ExitHooks::run();
    runtime_.onRender = nullptr;
    audio_.close();
}

}  // namespace app
