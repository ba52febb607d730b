#include "StageTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"

namespace worldtest {

namespace {

// Drawn at twice the stage's size, so that even a full stop covers whole pixels of ink.
constexpr int kScale = 2;
constexpr int kWidth = 800 * kScale, kHeight = 480 * kScale;
// A pixel belongs to a text's letters when drawing the text changed it at all: a text drawn faint
// is seen, and measured, rather than taken for hidden.
constexpr int kInkStep = 1;
// What lies behind a text: the pixels within this reach of its letters (in canvas pixels).
constexpr int kAround = 2 * kScale;
// The share of that background that may stand out less than the contrast found: a thin outline
// crossing a text does not make it unreadable.
constexpr double kBackgroundSlack = 0.05;

double linear(std::uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

int channelStep(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most,
                        std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

struct PixelBox {
    int x0, y0, x1, y1;  // x1, y1 excluded
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The canvas pixels under corners given in stage units.
PixelBox boundsOf(const platform::TextPainter::Corners& corners) {
    double l = corners[0][0], r = l, t = corners[0][1], b = t;
    for (const auto& [x, y] : corners) {
        l = std::min(l, x), r = std::max(r, x);
        t = std::min(t, y), b = std::max(b, y);
    }
    return {static_cast<int>(std::floor(l * kScale)), static_cast<int>(std::floor(t * kScale)),
            static_cast<int>(std::ceil(r * kScale)), static_cast<int>(std::ceil(b * kScale))};
}

PixelBox pixelsOf(const SeenText& t) {
    const PixelBox lines = boundsOf(t.lines), box = boundsOf(t.box);
    return {std::max({lines.x0, box.x0, 0}), std::max({lines.y0, box.y0, 0}),
            std::min({lines.x1, box.x1, kWidth}), std::min({lines.y1, box.y1, kHeight})};
}

std::uint32_t rgb(const platform::Canvas& canvas, int x, int y) {
    return canvas.pixel(x, y) & 0xFFFFFF;
}

// How a text field's letters stand out: its ink as drawn (the pixel it changed most) against what
// lies behind and around its letters, all but the least contrasting few of those pixels.
void measure(SeenText& t, const platform::Canvas& with, const platform::Canvas& without) {
    const PixelBox area = pixelsOf(t);
    if (area.empty()) return;
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    std::vector<bool> letters(static_cast<std::size_t>(w * h));
    int best = 0;
    std::uint32_t ink = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const int step = channelStep(rgb(with, x, y), rgb(without, x, y));
            if (step < kInkStep) continue;
            letters[static_cast<std::size_t>((y - area.y0) * w + (x - area.x0))] = true;
            if (step > best) best = step, ink = rgb(with, x, y);
        }
    }
    t.seen = best > 0;
    if (!t.seen) return;
    auto nearLetters = [&](int x, int y) {
        for (int dy = -kAround; dy <= kAround; ++dy)
            for (int dx = -kAround; dx <= kAround; ++dx) {
                const int nx = x + dx - area.x0, ny = y + dy - area.y0;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && letters[static_cast<std::size_t>(ny * w + nx)])
                    return true;
            }
        return false;
    };
    std::vector<double> contrasts;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (nearLetters(x, y)) contrasts.push_back(contrastRatio(ink, rgb(without, x, y)));
    std::sort(contrasts.begin(), contrasts.end());
    t.contrast =
        contrasts[static_cast<std::size_t>(kBackgroundSlack * static_cast<double>(contrasts.size()))];
}

void textFieldsOnShow(platform::DisplayObject& object, std::vector<platform::TextField*>& out) {
    if (!object.visible()) return;
    if (auto* field = dynamic_cast<platform::TextField*>(&object)) out.push_back(field);
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(&object))
        for (int i = 0; i < box->numChildren(); ++i) textFieldsOnShow(*box->getChildAt(i), out);
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool SeenText::whole() const {
    double l = box[0][0], r = l, t = box[0][1], b = t;
    for (const auto& [x, y] : box) {
        l = std::min(l, x), r = std::max(r, x);
        t = std::min(t, y), b = std::max(b, y);
    }
    constexpr double kSlack = 0.5;
    return left >= std::max(l, 0.0) - kSlack && top >= std::max(t, 0.0) - kSlack &&
           right <= std::min(r, 800.0) + kSlack && bottom <= std::min(b, 480.0) + kSlack;
}

bool SeenText::upright() const {
    // Reading order: top-left, top-right, bottom-right, bottom-left.
    return lines[1][0] > lines[0][0] && lines[3][1] > lines[0][1];
}

bool SeenText::contains(const SeenText& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
}

bool SeenText::coversStage() const {
    return left <= 0 && top <= 0 && right >= 800 && bottom >= 480;
}

bool SeenText::overlaps(const SeenText& other) const {
    // Lines whose boxes touch by less than a pixel do not cover each other's letters.
    constexpr double kTouch = 1;
    return left + kTouch < other.right && other.left + kTouch < right && top + kTouch < other.bottom &&
           other.top + kTouch < bottom;
}

std::string SeenText::describe() const {
    std::ostringstream s;
    s << (shape ? "shape of " + (object ? platform::DisplayListRenderer::labelOf(*object) : std::string()) +
                      " at"
                : (label ? "label \"" : "text \"") + text + "\" at")
      << " " << std::lround(left) << ", " << std::lround(top) << " to " << std::lround(right) << ", "
      << std::lround(bottom);
    return s.str();
}

std::vector<SeenText> seeTexts(platform::DisplayObject& root) {
    std::vector<SeenText> found;
    platform::DisplayListRenderer renderer;
    using Kind = platform::DisplayListRenderer::Drawn::Kind;
    renderer.watchDrawing([&](const platform::DisplayListRenderer::Drawn& placed) {
        SeenText t;
        t.object = placed.object;
        t.text = std::string(placed.text);
        t.label = placed.kind == Kind::Label;
        t.shape = placed.kind == Kind::Shape;
        t.alpha = placed.alpha;
        t.lines = placed.lines;
        t.box = placed.box;
        for (auto* corners : {&t.lines, &t.box})
            for (auto& [x, y] : *corners) x /= kScale, y /= kScale;
        t.left = t.right = t.lines[0][0];
        t.top = t.bottom = t.lines[0][1];
        for (const auto& [x, y] : t.lines) {
            t.left = std::min(t.left, x), t.right = std::max(t.right, x);
            t.top = std::min(t.top, y), t.bottom = std::max(t.bottom, y);
        }
        found.push_back(std::move(t));
    });
    platform::Canvas everything(kWidth, kHeight), noTexts(kWidth, kHeight);
    renderer.render(root, everything);
    renderer.watchDrawing({});

    std::vector<platform::TextField*> fields;
    textFieldsOnShow(root, fields);
    for (auto* field : fields) field->setVisible(false);
    renderer.render(root, noTexts);
    for (auto* field : fields) field->setVisible(true);

    for (auto& t : found) {
        if (t.shape || t.label)
            t.seen = true;
        else
            measure(t, everything, noTexts);
    }
    return found;
}

}  // namespace worldtest
