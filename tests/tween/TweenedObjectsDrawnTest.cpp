// Objects tweened by the colour transform and frame plugins, drawn by the renderer: the picture
// shows what the plugins wrote (the PNG is left in the build folder for a look by eye).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayListRenderer.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using TweenedObjectsDrawnTest = TweenTest;

namespace {

std::shared_ptr<platform::Sprite> rect(double x, double y, std::uint32_t colour) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(x, y, 60, 60);
    return s;
}

// A clip whose frames 1, 2 and 3 show a red, a green and a blue square.
std::shared_ptr<platform::MovieClip> traffic(double x, double y) {
    auto timeline = std::make_shared<platform::ClipDef>();
    timeline->frames = 3;
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int f = 1; f <= 3; ++f) {
        platform::ChildPlacement c;
        c.firstFrame = c.lastFrame = f;
        c.x = x;
        c.y = y;
        c.shapes.push_back(
            platform::FillShape{platform::FillShape::Kind::Rect, 0, 0, 60, 60, colours[f - 1], 1});
        timeline->children.push_back(c);
    }
    auto clip = std::make_shared<platform::MovieClip>("Lights", timeline);
    clip->stop();
    return clip;
}

// The drawn colour at (x, y) against an expected one, each channel within one unit of rounding.
void expectColour(const platform::Canvas& canvas, int x, int y, std::uint32_t want) {
    const std::uint32_t got = canvas.pixel(x, y);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 1)
            << "at " << x << "," << y;
}

}  // namespace

TEST_F(TweenedObjectsDrawnTest, TintedAndSteppedObjectsAreDrawnAsTweened) {
    auto stage = std::make_shared<platform::Stage>();
    std::vector<TweenPlusRef> tweens;
    // Grey squares tinted towards red at ratios 0, 0.5 and 1.
    for (int i = 0; i < 3; ++i) {
        auto s = rect(10 + 70.0 * i, 10, 0x808080);
        stage->addChild(s);
        tweens.push_back(handRendered(s, {{"tint", 0xFF0000}}));
        tweens.back()->render(i * 0.5);
    }
    // A red square brought back half way by removeTint; a colorTransform to half brightness.
    auto back = rect(220, 10, 0x808080);
    platform::ColorTransform red;
    red.setColor(0xFF0000);
    back->setColorTransform(red.values());
    stage->addChild(back);
    tweens.push_back(handRendered(back, {{"removeTint", true}}));
    tweens.back()->render(0.5);
    auto dim = rect(290, 10, 0xC0C0C0);
    stage->addChild(dim);
    tweens.push_back(handRendered(dim, {{"colorTransform", makeVars({{"brightness", 0.5}})}}));
    tweens.back()->render(1);
    // Frame tweens of the clip from frame 1 towards 3: half way shows frame 2.
    auto clip = traffic(10, 90);
    stage->addChild(clip);
    tweens.push_back(handRendered(clip, {{"frame", 3}}));
    tweens.back()->render(0.5);

    platform::DisplayListRenderer renderer;
    renderer.setLabels(false);
    platform::Canvas canvas(400, 160);
    renderer.render(*stage, canvas, platform::Viewport{0, 0, 400, 160, 1});
    const auto dir = std::filesystem::temp_directory_path() / "quorvtolv-tween-plugins";
    std::filesystem::create_directories(dir);
    canvas.writePng((dir / "tweened_objects.png").string());

    expectColour(canvas, 40, 40, 0x808080);
    expectColour(canvas, 110, 40, 0xBF4040);  // 128 * 0.5 + 127.5 red, 64 green and blue
    expectColour(canvas, 180, 40, 0xFF0000);
    expectColour(canvas, 250, 40, 0xBF4040);  // half way back from red
    expectColour(canvas, 320, 40, 0x606060);  // brightness 0.5: multipliers 0.5, no offset
    expectColour(canvas, 40, 120, 0x00FF00);
}
