/*
 * Renders small display-list scenes onto a Canvas with DisplayListRenderer. Each result is checked
 * against stored golden images through matchesGolden, and also measured, either from pixels or
 * from what watchDrawing reports. Scene pairs a fresh Stage with a renderer whose labels start
 * off, and a Viewport maps stage points to canvas pixels, kCorner by default. The tests cover
 * nested transforms and alpha and colour transforms multiplied down the tree. They also cover
 * Y-rotated planes checked against hit tests, text clipped to its box, where labels are placed and
 * whether they are drawn, letterboxing, and transforms that cannot be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "GoldenImage.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DisplayListRenderer.h"

using namespace platform;
using rendertest::matchesGolden;

namespace {

// Most scenes sit in the stage's top-left 200 x 120 points, drawn at one pixel per point.
constexpr Viewport kCorner{0, 0, 200, 120, 1};

// The rectangle lies in the sprite's own coordinates; tests place and turn the sprite separately.
SpriteRef rect(double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

struct Scene {
    StageRef stage = std::make_shared<Stage>();
    DisplayListRenderer renderer;
    // Labels start off so golden images do not depend on label text; tests that want labels turn
    // them back on.
    Scene() { renderer.setLabels(false); }
    void render(Canvas& canvas, const Viewport& view = kCorner) { renderer.render(*stage, canvas, view); }
};

// These read the channels of the ARGB word that pixel() returns.
int red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
int green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
int blue(std::uint32_t p) {
    return p & 0xFF;
}

}  // namespace

TEST(DisplayListRendererTest, NestedTransforms) {
    Scene scene;
    auto outer = rect(-30, -15, 60, 30, 0xCC3333);
    outer->setX(70);
    outer->setY(50);
    outer->setRotation(30);
    outer->setScaleX(1.5);
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x3355CC);
    ring->graphics().drawEllipse(-10, -10, 20, 20);
    ring->setX(30);
    ring->setScaleY(2);
    outer->addChild(ring);
    auto holder = std::make_shared<Sprite>();
    holder->setX(-30);
    holder->setY(-15);
    auto corner = rect(0, 0, 10, 10, 0x33AA33);
    corner->setRotation(45);
    holder->addChild(corner);
    outer->addChild(holder);
    scene.stage->addChild(outer);

    Canvas canvas(200, 120);
    scene.render(canvas);
    EXPECT_TRUE(matchesGolden(canvas, "nested_transform"));
    // The ellipse's centre lands where the display list says it is.
    double sx = 0, sy = 0;
    // Under kCorner one stage point is one pixel, so the stage point localToGlobal gives is also
    // the canvas pixel of the ellipse's centre.
    ASSERT_TRUE(ring->localToGlobal(0, 0, sx, sy));
    std::uint32_t p = canvas.pixel(int(sx), int(sy));
    EXPECT_EQ(p & 0xFFFFFF, 0x3355CCu);
}

TEST(DisplayListRendererTest, AlphaMultipliesDownTheTreeAndInvisibleObjectsAreSkipped) {
    Scene scene;
    scene.stage->addChild(rect(20, 20, 100, 60, 0x2040C0));
    auto group = std::make_shared<Sprite>();
    group->setAlpha(0.6);
    auto half = rect(70, 40, 100, 60, 0xE02020);
    half->setAlpha(0.5);
    group->addChild(half);
    scene.stage->addChild(group);
    auto hidden = rect(0, 0, 200, 120, 0x000000);
    hidden->setVisible(false);
    hidden->addChild(rect(0, 0, 200, 120, 0x000000));
    scene.stage->addChild(hidden);
    auto transparent = rect(0, 0, 200, 120, 0x000000);
    transparent->setAlpha(0);
    scene.stage->addChild(transparent);

    Canvas canvas(200, 120);
    scene.render(canvas);
    EXPECT_TRUE(matchesGolden(canvas, "alpha"));
    // Red at 0.6 x 0.5 = 0.3 over the white stage.
    std::uint32_t p = canvas.pixel(150, 90);
    // 0xE0 * 0.3 + 255 * 0.7 = 67.2 + 178.5, about 246.
    EXPECT_NEAR(red(p), 0xE0 * 0.3 + 255 * 0.7, 2);
    EXPECT_NEAR(green(p), 0x20 * 0.3 + 255 * 0.7, 2);
    // The black rectangles cover this corner but draw nothing: the hidden one is skipped together
    // with its child, and the one at alpha 0 adds no colour.
    EXPECT_EQ(canvas.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(DisplayListRendererTest, ColourTransformsTintThePlaceholderColour) {
    Scene scene;
    auto tinted = rect(10, 10, 80, 40, 0x808080);
    ColorTransformValues half;
    half.redMultiplier = 1.5;
    half.greenMultiplier = 0.5;
    half.blueOffset = -100;
    tinted->setColorTransform(half);
    scene.stage->addChild(tinted);
    // A parent's transform applies after the child's: the whole group turns green.
    auto group = std::make_shared<Sprite>();
    ColorTransformValues greenOnly;
    greenOnly.redMultiplier = greenOnly.greenMultiplier = greenOnly.blueMultiplier = 0;
    greenOnly.greenOffset = 200;
    group->setColorTransform(greenOnly);
    auto child = rect(110, 10, 80, 40, 0xFF00FF);
    child->setColorTransform(half);
    group->addChild(child);
    scene.stage->addChild(group);
    auto faded = rect(10, 70, 180, 40, 0x000000);
    ColorTransformValues alphaHalf;
    alphaHalf.alphaMultiplier = 0.25;
    faded->setColorTransform(alphaHalf);
    scene.stage->addChild(faded);

    Canvas canvas(200, 120);
    scene.render(canvas);
    EXPECT_TRUE(matchesGolden(canvas, "colour_transform"));
    std::uint32_t p = canvas.pixel(50, 30);
    // Grey 0x80 is 128: red 128 * 1.5 = 192, green 128 * 0.5 = 64, blue 128 - 100 = 28.
    EXPECT_EQ(red(p), 192);
    EXPECT_EQ(green(p), 64);
    EXPECT_EQ(blue(p), 28);
    // After the child's transform, the group's zero multipliers wipe every channel and the green
    // offset of 200 (0xC8) is added, giving 0x00C800.
    EXPECT_EQ(canvas.pixel(150, 30) & 0xFFFFFF, 0x00C800u);
    // Black at alpha 0.25 over the white stage leaves red at 255 * 0.75.
    EXPECT_NEAR(red(canvas.pixel(100, 90)), 255 * 0.75, 2);
}

namespace {
// A room seen from inside: a back wall and two side walls turned about their vertical edge.
StageRef roomScene() {
    auto stage = std::make_shared<Stage>();
    auto back = rect(0, 0, 400, 300, 0xB0A080);
    back->setX(200);
    back->setY(90);
    back->setSymbolName("backWall");
    stage->addChild(back);
    // The left wall is drawn out to -400, so its right edge sits on the pivot at x = 200. The
    // right wall starts at 0 and so pivots on its left edge at x = 600.
    auto left = rect(-400, 0, 400, 300, 0x7090B0);
    left->setX(200);
    left->setY(90);
    left->setRotationY(-90 + 30);  // open by 30 degrees towards the viewer
    left->setSymbolName("leftWall");
    stage->addChild(left);
    auto right = rect(0, 0, 400, 300, 0x70B090);
    right->setX(600);
    right->setY(90);
    right->setRotationY(60);
    right->setSymbolName("rightWall");
    stage->addChild(right);
    // Something on the right wall, tilted with it.
    auto picture = std::make_shared<Sprite>();
    picture->graphics().beginFill(0xC03030);
    picture->graphics().drawEllipse(100, 80, 160, 120);
    // As a child, the ellipse inherits the right wall's turn about the vertical axis.
    right->addChild(picture);
    return stage;
}
}  // namespace

TEST(DisplayListRendererTest, RotatedPlanesAreDrawnInPerspective) {
    StageRef stage = roomScene();
    DisplayListRenderer renderer;
    renderer.setLabels(false);
    Canvas canvas(200, 120);  // the whole stage at a quarter scale
    // With no viewport given, the whole stage is fitted into the canvas.
    renderer.render(*stage, canvas);
    EXPECT_TRUE(matchesGolden(canvas, "rotated_plane"));
}

TEST(DisplayListRendererTest, DrawingAgreesWithShapeHitTestsOnRotatedPlanes) {
    StageRef stage = roomScene();
    DisplayListRenderer renderer;
    renderer.setLabels(false);
    // One pixel per stage point here, so the stage coordinates hitTestPoint takes are also canvas
    // pixels.
    Canvas canvas(800, 480);
    renderer.render(*stage, canvas);
    // Child 2 is the right wall, and its child 0 is the ellipse.
    auto picture = std::static_pointer_cast<DisplayObjectContainer>(stage->getChildAt(2))->getChildAt(0);
    int checked = 0;
    for (int y = 4; y < 480; y += 8)
        for (int x = 4; x < 800; x += 8) {
            // Skip points near an edge, where anti-aliasing blends colours.
            bool hit = picture->hitTestPoint(x, y, true);
            bool sure = true;
            // The four diagonal neighbours 2 pixels away must agree with the centre point;
            // otherwise the point lies too close to an edge to judge.
            for (int dy = -2; dy <= 2 && sure; dy += 4)
                for (int dx = -2; dx <= 2 && sure; dx += 4)
                    sure = picture->hitTestPoint(x + dx, y + dy, true) == hit;
            if (!sure) continue;
            bool red = (canvas.pixel(x, y) & 0xFFFFFF) == 0xC03030;
            EXPECT_EQ(hit, red) << "at " << x << "," << y;
            checked += hit;
        }
    // More than 50 agreeing hits show the ellipse was drawn and hit across a real area, not just
    // at a few points.
    EXPECT_GT(checked, 50);
}

TEST(DisplayListRendererTest, TextFieldsDrawTheirLinesInTheirBox) {
    Scene scene;
    auto field = std::make_shared<TextField>();
    // "\r\n" and "\n" each break a line, which gives three lines. The box runs from y = 10 down to
    // y = 70, so its last row is 69.
    field->setText("Quorv\r\nTolv 42\nclipped line");
    field->setFontSize(20);
    field->setTextColor(0x203080);
    field->setBoxSize(150, 60);
    field->setX(20);
    field->setY(10);
    scene.stage->addChild(field);
    auto turned = std::make_shared<TextField>();
    turned->setText("turned");
    turned->setFontSize(14);
    turned->setTextColor(0xA02020);
    turned->setBoxSize(80, 20);
    turned->setX(120);
    turned->setY(70);
    turned->setRotation(20);
    scene.stage->addChild(turned);

    Canvas canvas(200, 120);
    scene.render(canvas);
    EXPECT_TRUE(matchesGolden(canvas, "text"));

    // Measured on the picture itself. The straight field's blue ink lies in its box, in three bands
    // a line apart, the third cut by the box's bottom edge.
    std::vector<std::pair<int, int>> bands;  // first and last row of each band of rows with ink
    int outside = 0;
    for (int y = 0; y < 120; ++y) {
        bool inked = false;
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = canvas.pixel(x, y);
            // A pixel counts as blue ink when its blue exceeds its red by more than 40; this
            // leaves out both the white background and the red text.
            if (blue(p) <= red(p) + 40) continue;
            inked = true;
            outside += !(x >= 20 && x < 170 && y >= 10 && y < 70);
        }
        if (!inked) continue;
        // Rows with ink join into bands, and a band ends at the first row with none.
        if (bands.empty() || bands.back().second != y - 1)
            bands.emplace_back(y, y);
        else
            bands.back().second = y;
    }
    EXPECT_EQ(outside, 0) << "blue ink outside its box";
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_NEAR(bands[2].first - bands[1].first, bands[1].first - bands[0].first, 2);
    EXPECT_EQ(bands[2].second, 69) << "the third line is cut by the box";
    // The turned field's red ink lies in its box turned by 20 degrees about the field's corner, and
    // runs at that angle.
    const double angle = 20 * std::numbers::pi / 180;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = canvas.pixel(x, y);
            if (red(p) <= blue(p) + 40) continue;
            // Each pixel's centre is taken relative to the field's origin at (120, 70) and rotated
            // into the field's frame. There it must lie within 0..80 along the text and 0..20
            // across it.
            const double dx = x + 0.5 - 120, dy = y + 0.5 - 70;
            const double along = dx * std::cos(angle) + dy * std::sin(angle);
            const double across = -dx * std::sin(angle) + dy * std::cos(angle);
            outside += !(along > 0 && along < 80 && across > 0 && across < 20);
            n += 1, sx += x, sy += y, sxx += double(x) * x, sxy += double(x) * y;
        }
    EXPECT_EQ(outside, 0) << "red ink outside its turned box";
    ASSERT_GT(n, 50);
    // The least-squares slope of the ink's positions, (n*sxy - sx*sy) / (n*sxx - sx^2), should be
    // close to tan 20 degrees, about 0.364.
    EXPECT_NEAR((n * sxy - sx * sy) / (n * sxx - sx * sx), std::tan(angle), 0.08) << "the slope of the ink";
}

TEST(DisplayListRendererTest, PlaceholdersAndBitmapsCarryTheirLabels) {
    Scene scene;
    scene.renderer.setLabels(true);
    auto door = rect(0, 0, 90, 100, 0x8A6A4A);
    door->setSymbolName("door");
    door->setX(5);
    door->setY(10);
    scene.stage->addChild(door);
    // The bitmap's label comes from its image's name.
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(80, 50, 0xF0E060, "sunImage"));
    bitmap->setX(110);
    bitmap->setY(10);
    scene.stage->addChild(bitmap);
    auto named = rect(110, 70, 80, 40, 0x303030);
    named->setName("d12");
    scene.stage->addChild(named);

    Canvas canvas(200, 120);
    scene.render(canvas);
    EXPECT_TRUE(matchesGolden(canvas, "labels"));

    // Measured on the picture itself: inside each box (its outline left out) what differs from the
    // fill is the label's ink, which lies in the box's top left corner, contrasts with the fill
    // (light on dark, dark on light) and is as wide as its text is long.
    struct Box {
        const char* label;
        int x, y, width, height;
        std::uint32_t fill;
        bool lightInk;
        int inkWidth = 0;
    } boxes[] = {{"door", 5, 10, 90, 100, 0x8A6A4A, true},
                 {"sunImage", 110, 10, 80, 50, 0xF0E060, false},
                 {"d12", 110, 70, 80, 40, 0x303030, true}};
    auto luma = [](std::uint32_t p) { return red(p) + green(p) + blue(p); };
    for (auto& box : boxes) {
        SCOPED_TRACE(box.label);
        int inked = 0, misplaced = 0, wrongTone = 0, left = 200, right = -1;
        // A 2-pixel margin inside each box leaves the outline out.
        for (int y = box.y + 2; y < box.y + box.height - 2; ++y)
            for (int x = box.x + 2; x < box.x + box.width - 2; ++x) {
                const std::uint32_t p = canvas.pixel(x, y);
                const int difference = std::abs(red(p) - red(box.fill)) +
                                       std::abs(green(p) - green(box.fill)) +
                                       std::abs(blue(p) - blue(box.fill));
                if (difference <= 60) continue;
                ++inked, left = std::min(left, x), right = std::max(right, x);
                // The label's ink must start 3 pixels in and stay within the 15 rows below that.
                misplaced += !(x >= box.x + 3 && y >= box.y + 3 && y < box.y + 3 + 15);
                wrongTone += (luma(p) > luma(box.fill)) != box.lightInk;
            }
        EXPECT_GT(inked, 30);
        EXPECT_EQ(misplaced, 0) << "ink outside the label's corner";
        EXPECT_EQ(wrongTone, 0) << "ink that does not contrast with the fill";
        box.inkWidth = right - left + 1;
    }
    // "sunImage" has 8 letters against 4 for "door", so its ink must be more than 1.5 times as
    // wide; "door" beats "d12" by one letter.
    EXPECT_GT(boxes[1].inkWidth, boxes[0].inkWidth * 3 / 2) << "\"sunImage\" against \"door\"";
    EXPECT_GT(boxes[0].inkWidth, boxes[2].inkWidth) << "\"door\" against \"d12\"";
}

// A renderer keeps each label's layout from frame to frame; at any scale, tilt and colour it draws
// what a renderer drawing the label for the first time draws.
TEST(DisplayListRendererTest, KeptLabelsDrawAsFreshOnesAtEveryScaleTiltAndColour) {
    const struct {
        Viewport view;
        double rotation;
        std::uint32_t colour;  // a dark fill takes light ink, a light fill dark ink
    } frames[] = {{kCorner, 0, 0x303030},
                  {{0, 0, 500, 300, 2.5}, 0, 0x303030},
                  {kCorner, 12, 0x303030},
                  {kCorner, 0, 0xF0E060}};
    // clear() before redrawing keeps a new fill from stacking on the old one when the kept door
    // changes colour.
    auto door = [](SpriteRef& door, double rotation, std::uint32_t colour) {
        door->graphics().clear();
        door->graphics().beginFill(colour);
        door->graphics().drawRect(0, 0, 90, 100);
        door->setRotation(rotation);
    };
    auto labelled = [&](double rotation, std::uint32_t colour) {
        Scene scene;
        scene.renderer.setLabels(true);
        auto d = rect(0, 0, 90, 100, colour);
        door(d, rotation, colour);
        d->setSymbolName("door");
        d->setX(20);
        d->setY(10);
        scene.stage->addChild(d);
        return scene;
    };
    // One renderer draws the same door through every frame; each frame is compared with a new
    // scene that draws it for the first time.
    Scene kept = labelled(0, frames[0].colour);
    auto keptDoor = std::static_pointer_cast<Sprite>(kept.stage->getChildAt(0));
    for (const auto& frame : frames) {
        door(keptDoor, frame.rotation, frame.colour);
        Scene fresh = labelled(frame.rotation, frame.colour);
        Canvas a(500, 300), b(500, 300);
        kept.render(a, frame.view);
        fresh.render(b, frame.view);
        // Compares stride times 300 bytes, that is, every row of the two canvases.
        EXPECT_EQ(std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.stride()) * 300), 0)
            << "scale " << frame.view.scale << ", turned " << frame.rotation << ", colour " << frame.colour;
    }
}

// A label is a name to read or nothing: drawn inside its first shape, whole, on the stage, upright
// however the placeholder is mirrored or turned, and only on a shape that is not see-through.
TEST(DisplayListRendererTest, ALabelIsDrawnWholeUprightAndInsideItsShapeOrNotAtAll) {
    using Corners = TextPainter::Corners;
    const struct {
        const char* what;
        double width, height;  // the first shape
        bool ellipse;
        double alpha, scaleX, scaleY, rotation, x, y;
        bool drawn;
    } cases[] = {
        {"plain", 90, 40, false, 1, 1, 1, 0, 100, 60, true},
        {"flipped upside down", 90, 40, false, 1, 1, -1, 0, 100, 60, true},
        {"mirrored", 90, 40, false, 1, -1, 1, 0, 100, 60, true},
        {"turned half round", 90, 40, false, 1, 1, 1, 180, 100, 60, true},
        {"turned a quarter", 90, 90, false, 1, 1, 1, 90, 100, 60, true},
        {"too narrow for the whole name", 30, 40, false, 1, 1, 1, 0, 100, 60, false},
        {"an ellipse holding it", 90, 60, true, 1, 1, 1, 0, 100, 60, true},
        {"an ellipse too small inside", 44, 40, true, 1, 1, 1, 0, 100, 60, false},
        {"see-through", 90, 40, false, 0.3, 1, 1, 0, 100, 60, false},
        {"letters too small on the stage", 90, 40, false, 1, 0.5, 0.5, 0, 100, 60, false},
        {"running off the stage", 90, 40, false, 1, 1, 1, 0, 30, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.renderer.setLabels(true);
        auto part = std::make_shared<Sprite>();
        // The fill's alpha comes from the case; 0.3 makes the shape see-through.
        part->graphics().beginFill(0x808080, c.alpha);
        // The shape is centred on the sprite's origin, so flips and turns happen about its centre
        // at (x, y).
        if (c.ellipse)
            part->graphics().drawEllipse(-c.width / 2, -c.height / 2, c.width, c.height);
        else
            part->graphics().drawRect(-c.width / 2, -c.height / 2, c.width, c.height);
        part->setName("wheel");
        part->setScaleX(c.scaleX);
        part->setScaleY(c.scaleY);
        part->setRotation(c.rotation);
        part->setX(c.x);
        part->setY(c.y);
        scene.stage->addChild(part);
        std::vector<Corners> labels;
        std::vector<Corners> shapes;
        // The watcher collects the label's corners and the shape's box as each is drawn.
        scene.renderer.watchDrawing([&](const DisplayListRenderer::Drawn& d) {
            if (d.kind == DisplayListRenderer::Drawn::Kind::Label) labels.push_back(d.lines);
            if (d.kind == DisplayListRenderer::Drawn::Kind::Shape) shapes.push_back(d.box);
        });
        Canvas canvas(800, 480);
        scene.render(canvas, {0, 0, 800, 480, 1});
        ASSERT_EQ(shapes.size(), 1u);
        ASSERT_EQ(labels.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const Corners& at = labels[0];
        // Corner 0 shows top left, 1 top right and 3 bottom left, so these two checks prove the
        // name reads left to right and stands upright on the canvas.
        EXPECT_GT(at[1][0], at[0][0]) << "reads left to right";
        EXPECT_GT(at[3][1], at[0][1]) << "its letters stand up";
        // Inside the part of the shape that surely lies inside it (for an ellipse, the rectangle it
        // holds), near the corner that shows top left.
        double left = shapes[0][0][0], top = shapes[0][0][1], right = left, bottom = top;
        for (const auto& [x, y] : shapes[0]) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        for (const auto& [x, y] : at) {
            EXPECT_GE(x, left - 0.5);
            EXPECT_LE(x, right + 0.5);
            EXPECT_GE(y, top - 0.5);
            EXPECT_LE(y, bottom + 0.5);
        }
        EXPECT_NEAR(at[0][0], left + 3, 0.5) << "3 in from the left edge";
        EXPECT_NEAR(at[0][1], top + 3, 0.5) << "3 in from the top edge";
    }
}

// The watcher is told of every text, label and filled shape as it is drawn, in order, with where
// each landed on the canvas; a bitmap draws with its image's own opacity.
TEST(DisplayListRendererTest, AWatcherIsToldWhatIsDrawnWhereInOrder) {
    Scene scene;
    scene.renderer.setLabels(true);
    auto door = rect(0, 0, 90, 100, 0x8A6A4A);
    door->setName("door");
    door->setX(10);
    door->setY(10);
    auto title = std::make_shared<TextField>();
    title->setText("open");
    title->setBoxSize(60, 20);
    title->setX(5);
    title->setY(20);
    door->addChild(title);
    scene.stage->addChild(door);
    auto shade = std::make_shared<Bitmap>(std::make_shared<BitmapData>(200, 120, 0x000000, "shade", 0.4));
    scene.stage->addChild(shade);
    using Kind = DisplayListRenderer::Drawn::Kind;
    std::vector<DisplayListRenderer::Drawn> drawn;
    std::vector<std::string> texts;
    scene.renderer.watchDrawing([&](const DisplayListRenderer::Drawn& d) {
        drawn.push_back(d);
        texts.emplace_back(d.text);
    });
    Canvas canvas(200, 120);
    scene.render(canvas);
    // The see-through image carries no label.
    ASSERT_EQ(drawn.size(), 4u);
    const Kind kinds[] = {Kind::Shape, Kind::Label, Kind::Text, Kind::Shape};
    const char* names[] = {"", "door", "open", ""};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, kinds[i]) << i;
        EXPECT_EQ(texts[i], names[i]) << i;
    }
    EXPECT_EQ(drawn[0].object, door.get());
    EXPECT_EQ(drawn[2].object, title.get());
    // The door's box starts at its x of 10, and its corner 2 lies at y = 10 + 100 = 110.
    EXPECT_DOUBLE_EQ(drawn[0].box[0][0], 10);
    EXPECT_DOUBLE_EQ(drawn[0].box[2][1], 110);
    // The text's lines start inside its box, past the 2-point gutter.
    EXPECT_NEAR(drawn[2].lines[0][0], 17, 0.01);
    EXPECT_NEAR(drawn[2].lines[0][1], 32, 0.01);
    EXPECT_NEAR(drawn[3].alpha, 0.4, 1e-9) << "the image's own opacity";
    // The see-through image lets the door show through.
    const std::uint32_t seen = canvas.pixel(60, 100);
    // Black at 0.4 over the door leaves 0.6 of each of the door's channels.
    EXPECT_NEAR(red(seen), 0x8A * 0.6, 2);
    EXPECT_NEAR(green(seen), 0x6A * 0.6, 2);
}

TEST(DisplayListRendererTest, LabelIsAGivenInstanceNameElseTheSymbol) {
    Sprite s;
    EXPECT_EQ(DisplayListRenderer::labelOf(s), "");  // automatic "instanceN" name, no symbol
    s.setSymbolName("buttonMC");
    EXPECT_EQ(DisplayListRenderer::labelOf(s), "buttonMC");
    // A given name beats the symbol, even the bare name "instance"; setting an empty name falls
    // back to the symbol.
    s.setName("continueBut");
    EXPECT_EQ(DisplayListRenderer::labelOf(s), "continueBut");
    s.setName("instance");
    EXPECT_EQ(DisplayListRenderer::labelOf(s), "instance");
    s.setName("");
    EXPECT_EQ(DisplayListRenderer::labelOf(s), "buttonMC");
}

TEST(DisplayListRendererTest, LetterBoxesTheStageWithBlackBars) {
    Scene scene;
    scene.stage->addChild(rect(0, 0, 800, 480, 0x4080C0));
    // The 800 x 480 stage is limited by height, 120 / 480 = 0.25, which makes it 200 x 120,
    // centred with 50 opaque black pixels on each side.
    Canvas canvas(300, 120);  // stage at 0.25: 200 x 120, bars of 50 px
    scene.renderer.render(*scene.stage, canvas);
    EXPECT_EQ(canvas.pixel(10, 60), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(290, 60), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(150, 60), 0xFF4080C0u);
}

TEST(DisplayListRendererTest, DegenerateTransformsDrawNothingAndSpoilNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Scene scene;
    auto flat = rect(0, 0, 50, 50, 0x000000);
    // A zero scale, a NaN position and a turn of 90 degrees about the vertical axis each leave a
    // transform that cannot be drawn.
    flat->setScaleX(0);
    scene.stage->addChild(flat);
    auto broken = rect(0, 0, 50, 50, 0x000000);
    broken->setX(nan);
    scene.stage->addChild(broken);
    auto edgeOn = rect(0, 0, 50, 50, 0x000000);
    edgeOn->setRotationY(90);
    edgeOn->setX(400);
    scene.stage->addChild(edgeOn);
    auto after = rect(100, 50, 20, 20, 0x00FF00);
    scene.stage->addChild(after);
    Canvas canvas(200, 120);
    TraceCapture capture;
    // Rendering twice shows that nothing left over from the first frame spoils the second; no
    // trace lines means no context had to be recovered.
    scene.render(canvas);
    scene.render(canvas);
    EXPECT_TRUE(capture.lines().empty());
    // The rectangle added after the broken ones must still be drawn, and the white at (10, 10)
    // shows the black ones drew nothing.
    EXPECT_EQ(canvas.pixel(110, 60) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(canvas.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}
