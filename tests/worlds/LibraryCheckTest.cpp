// The stand-in library checked against what a player needs of it, on the real library and the
// room engine: every item a rule answers (and every item to pick up) takes a touch over a fair
// region of the stage, the dark ending's overlays cover the stage where the game makes them, the
// woman on the television stays in sight while she rises, and the texts on show are readable:
// tall enough on the stage, shown whole, and clear of the placeholder's own label.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GridCells.h"
#include "LaterWorldKit.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/DisplayListRenderer.h"
#include "room/ViewNumber.h"
#include "room/particleMC.h"
#include "shell/WorldStateGrid.h"

namespace worldtest {
namespace {

using platform::DisplayObject;
using platform::DisplayObjectRef;
using platform::MovieClipRef;

constexpr double kStageW = 800, kStageH = 480;
// Every item a player must touch takes the touch over at least this much of the stage, or over
// half of its own area when it is smaller than twice that.
constexpr double kTouchArea = 40 * 40;
constexpr double kStep = 2;  // sample spacing in stage pixels
constexpr double kReadable = 12;

// The items the worlds' rules answer, by level and view (from the rule tables of the three
// worlds: a rule row names its view and item).
struct RuleView {
    int level;
    int view;
    std::vector<int> items;
};
const std::vector<RuleView>& ruleViews() {
    static const std::vector<RuleView> views = {
        {1, 1, {1, 2, 3, 5}},  {1, 2, {}},           {1, 3, {2, 8}},
        {1, 4, {1, 3, 5}},     {1, 5, {1}},          {1, 6, {1}},
        {1, 7, {1}},           {1, 8, {1}},          {1, 11, {1, 2, 3, 4}},
        {1, 13, {1, 2, 4, 5}}, {1, 14, {1}},         {1, 24, {1}},
        {1, 31, {1}},          {1, 34, {1}},         {2, 1, {1, 2, 5, 6, 7}},
        {2, 2, {1, 3, 5}},     {2, 3, {3, 4, 5}},    {2, 4, {1, 2, 3, 4, 5, 7, 8, 11}},
        {2, 11, {1, 2}},       {2, 12, {1}},         {2, 13, {3}},
        {2, 14, {5}},          {2, 21, {7}},         {2, 22, {}},
        {2, 23, {5}},          {2, 24, {7}},         {2, 31, {}},
        {2, 32, {3}},          {2, 34, {11}},        {2, 42, {1}},
        {2, 43, {1}},          {2, 53, {1}},         {2, 63, {1, 2}},
        {2, 73, {1}},          {3, 1, {1, 2, 6}},    {3, 2, {1, 6}},
        {3, 3, {6}},           {3, 4, {1, 2, 5, 6}}, {3, 14, {}},
    };
    return views;
}

// The story step each level is played at when it is checked.
int storyOf(int level) {
    return level == 1 ? 2 : 4;
}

class LibraryCheck : public LaterWorldTest {
protected:
    // Opens a level and builds a view in the state `before` sets (cells, frames, story).
    void build(int level, int view, int story, const std::function<void()>& before = {}) {
        openAt(level, view, story);
        if (before) before();
        show(view);
        frames(2);
    }

    void setCell(int view, int index, double value) {
        shell::WorldStateGrid(engine->worldInfoArray()).set(view, index, value);
    }

    // Where the room takes a touch for itself (the strip, the turns, the ceiling's ways down, the
    // way out), so an item there never gets it.
    bool roomTakes(double x, double y) const {
        const int v = engine->currentPos();
        const bool ceiling = room::view::isCeilingView(v);
        const bool sideBand = y > 140 && y < 340 && v < 100;
        auto shown = [](const MovieClipRef& arrow) { return arrow && arrow->visible(); };
        if (x < 50 && y < 50) return true;
        if (x > 670 && x < 720 && (y < 50 || y > 430)) return true;
        if (engine->inventory() && x > engine->inventory()->x() - 50) return true;
        if (ceiling && ((y > 400 && x > 100 && x < 700) || (y < 50 && x > 100 && x < 700) ||
                        (x > 650 && x < 700) || x < 100))
            return true;
        if (y < 50 && std::abs(x - engine->placeX()) < 50) return true;
        if (x > 650 && sideBand && shown(engine->pijlR())) return true;
        if (x < 50 && sideBand && shown(engine->pijlL())) return true;
        if (y > 440 && std::abs(x - engine->placeX()) < 50 && shown(engine->pijlD())) return true;
        return false;
    }

    // The stage area where a touch goes to item `n`, against the item's own area.
    struct Region {
        double touched = 0;
        double own = 0;
    };
    Region regionOf(const MovieClipRef& clip) {
        Region r;
        auto b = clip->getBounds(runtime->stage().get());
        const double cell = kStep * kStep;
        for (double y = std::floor(b->top()) + kStep / 2; y < b->bottom(); y += kStep) {
            for (double x = std::floor(b->left()) + kStep / 2; x < b->right(); x += kStep) {
                if (!clip->hitTestPoint(x, y, true)) continue;
                r.own += cell;
                if (x < 0 || y < 0 || x > kStageW || y > kStageH || roomTakes(x, y)) continue;
                if (engine->itemAt(x, y) == clip) r.touched += cell;
            }
        }
        return r;
    }

    // Checks every item of the view on show that a rule answers or that is picked up.
    void checkTouches(const std::vector<int>& ruleItems, const std::string& state) {
        for (std::size_t n = 0; n < engine->itemArray().size(); ++n) {
            const auto& clip = engine->itemArray()[n];
            if (!clip || !clip->visible()) continue;
            const bool answered =
                std::find(ruleItems.begin(), ruleItems.end(), static_cast<int>(n)) != ruleItems.end();
            if (!answered && !clip->get("getThis").toBoolean()) continue;
            const Region r = regionOf(clip);
            const double needed = std::min(kTouchArea, r.own / 2);
            EXPECT_GE(r.touched, needed) << state << " item " << n << ": a touch reaches it over "
                                         << r.touched << " px of its " << r.own << " px";
            EXPECT_GT(r.own, 0) << state << " item " << n << " has no shape to touch";
        }
    }

    static std::string where(int level, int view, const std::string& more = "") {
        std::ostringstream s;
        s << "level " << level << " view " << view << more;
        return s.str();
    }

    // The particles of the world clip on show.
    std::vector<std::shared_ptr<room::particleMC>> particles() const {
        std::vector<std::shared_ptr<room::particleMC>> found;
        auto world = engine->wereld();
        for (int i = 0; world && i < world->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<room::particleMC>(world->getChildAt(i)))
                found.push_back(p);
        return found;
    }

    static bool coversStage(const DisplayObjectRef& object, const DisplayObjectRef& stage) {
        auto b = object->getBounds(stage.get());
        return b->left() <= 0 && b->top() <= 0 && b->right() >= kStageW && b->bottom() >= kStageH;
    }

    // Every text field under `root` that is on show.
    static void shownTexts(const DisplayObjectRef& root,
                           std::vector<std::shared_ptr<platform::TextField>>& out) {
        if (!root || !root->visible()) return;
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(root)) out.push_back(field);
        if (auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root))
            for (int i = 0; i < box->numChildren(); ++i) shownTexts(box->getChildAt(i), out);
    }

    // The item clips (and their parts) that draw a placeholder with a label, with their texts.
    static void labelledPlaceholders(const DisplayObjectRef& root,
                                     std::vector<std::shared_ptr<platform::Sprite>>& out) {
        if (!root || !root->visible()) return;
        auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root);
        if (!box) return;
        if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(root))
            if (!sprite->graphics().empty()) out.push_back(sprite);
        for (int i = 0; i < box->numChildren(); ++i) labelledPlaceholders(box->getChildAt(i), out);
    }
};

TEST_F(LibraryCheck, EveryItemARuleAnswersTakesATouchWhereItIsSeen) {
    for (const auto& rv : ruleViews()) {
        build(rv.level, rv.view, storyOf(rv.level));
        checkTouches(rv.items, where(rv.level, rv.view));
    }
}

TEST_F(LibraryCheck, TheFishOfLevelThreeTakesATouchWhereverItSwims) {
    // The fish shows once the reservoir stands at 50; it swims between x -200 and 200.
    for (double level : {50.0, 85.0, 120.0}) {
        for (int hatch : {1, 2}) {
            build(3, 2, 4, [&] {
                setCell(2, 1, level);
                roomtest::grid::write(engine->setItemArray(), 2, 1, platform::Value(hatch));
            });
            auto fish = item(4);
            ASSERT_TRUE(fish);
            ASSERT_TRUE(fish->visible()) << "water at " << level;
            for (double x : {-200.0, -100.0, 0.0, 100.0, 200.0}) {
                fish->setX(x);
                std::ostringstream state;
                state << "water " << level << " hatch " << hatch << " fish at x " << x;
                checkTouches({1, 4, 6}, state.str());
            }
        }
    }
}

TEST_F(LibraryCheck, TheDarkEndingsOverlaysCoverTheStage) {
    // The lasting darkness: every view build of a level at story step 10.
    for (int level : {1, 2, 3}) {
        for (int view : {1, 3, 13}) {
            if (level == 3 && view == 13) continue;
            build(level, view, 10);
            bool covered = false;
            for (const auto& p : particles()) covered = covered || coversStage(p, runtime->stage());
            EXPECT_TRUE(covered) << where(level, view) << ": the shade of the dark ending covers the stage";
        }
    }
    // The bursts of light and colour, made where the rules make them.
    struct Burst {
        int level, view;
        const char* name;
        const char* action;
    } bursts[] = {{2, 4, "particleRed", "fadeOut"},
                  {2, 42, "particleRed", "fadeOut"},
                  {2, 34, "particleFlash", "fadeOut"},
                  {3, 4, "particleFlash", "fadeOut"},
                  {3, 4, "particleBlack", "fadeOut"}};
    for (const auto& b : bursts) {
        build(b.level, b.view, 6);
        const auto before = particles().size();
        engine->createParticle(platform::Value(b.name), 600, 600, true, b.action);
        frames(1);
        const auto made = particles();
        ASSERT_EQ(made.size(), before + 1) << b.name;
        EXPECT_TRUE(coversStage(made.back(), runtime->stage())) << where(b.level, b.view) << ": " << b.name;
    }
}

TEST_F(LibraryCheck, TheWomanOnTheTelevisionStaysInSightWhileSheRises) {
    build(2, 34, 4, [&] { setCell(34, 1, 10); });
    auto tv = item(11);
    ASSERT_TRUE(tv);
    ASSERT_EQ(tv->currentFrame(), 10);
    tap(11, "knop");
    ASSERT_EQ(tv->currentFrame(), 11) << "the knob shows her";
    auto woman = tv->child<DisplayObject>("vrouw");
    ASSERT_TRUE(woman);
    for (int frame = 0; frame <= 330; frame += 10) {
        auto b = woman->getBounds(runtime->stage().get());
        EXPECT_TRUE(b->left() >= 0 && b->top() >= 0 && b->right() <= kStageW && b->bottom() <= kStageH)
            << "frame " << frame << ": she is at " << b->left() << ", " << b->top() << " to " << b->right()
            << ", " << b->bottom();
        frames(10);
    }
}

TEST_F(LibraryCheck, TheMemoryCardsNumbersAreReadableOnceDealt) {
    build(1, 13, 2);
    release(2);
    frames(90);
    auto board = item(2);
    ASSERT_EQ(board->currentFrame(), 2) << "the cards are dealt face up";
    int numbers = 0;
    for (int c = 0; c < 12; ++c) {
        auto card = board->child<platform::MovieClip>("c" + std::to_string(c));
        ASSERT_TRUE(card);
        ASSERT_NEAR(card->scaleX(), 0.5, 0.01) << "dealt at half size";
        std::vector<std::shared_ptr<platform::TextField>> texts;
        shownTexts(card, texts);
        for (const auto& field : texts) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            field->localToGlobal(0, 0, x0, y0);
            field->localToGlobal(0, field->fontSize(), x1, y1);
            EXPECT_GE(std::hypot(x1 - x0, y1 - y0) + 1e-9, kReadable)
                << "card " << c << " \"" << field->text() << "\"";
            ++numbers;
        }
    }
    EXPECT_EQ(numbers, 12) << "every card shows its number";
}

TEST_F(LibraryCheck, TextsOnShowAreReadableWholeAndClearOfTheirLabels) {
    for (const auto& rv : ruleViews()) {
        build(rv.level, rv.view, storyOf(rv.level));
        std::vector<std::shared_ptr<platform::TextField>> texts;
        shownTexts(engine->wereld(), texts);
        for (const auto& field : texts) {
            if (field->text().empty()) continue;
            SCOPED_TRACE(where(rv.level, rv.view, " text \"" + field->text() + "\""));
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            field->localToGlobal(0, 0, x0, y0);
            field->localToGlobal(0, field->fontSize(), x1, y1);
            EXPECT_GE(std::hypot(x1 - x0, y1 - y0) + 1e-9, kReadable) << "tall enough on the stage";
            EXPECT_LE(field->textWidth() + 2 * platform::TextField::kGutter, field->boxWidth() + 0.5)
                << "shown whole (its box is " << field->boxWidth() << " wide)";
            EXPECT_LE(field->textHeight() + 2 * platform::TextField::kGutter, field->boxHeight() + 0.5)
                << "shown whole (its box is " << field->boxHeight() << " high)";
        }
        // A placeholder's label is drawn in its top left corner; its own texts keep clear of it.
        std::vector<std::shared_ptr<platform::Sprite>> placeholders;
        labelledPlaceholders(engine->wereld(), placeholders);
        for (const auto& sprite : placeholders) {
            const std::string label = platform::DisplayListRenderer::labelOf(*sprite);
            platform::Rect box;
            if (label.empty() || !sprite->graphics().bounds(box)) continue;
            const double size = platform::DisplayListRenderer::kLabelSize;
            platform::TextField measure;
            measure.setFontSize(size);
            measure.setText(label);
            const double lx = box.x + 3, ly = box.y + 3;
            const double lw = measure.textWidth(), lh = measure.textHeight();
            for (int i = 0; i < sprite->numChildren(); ++i) {
                auto field = std::dynamic_pointer_cast<platform::TextField>(sprite->getChildAt(i));
                if (!field || !field->visible() || field->text().empty()) continue;
                const double tx = field->x() + platform::TextField::kGutter,
                             ty = field->y() + platform::TextField::kGutter;
                const double tw = std::min(field->textWidth(), field->boxWidth()),
                             th = std::min(field->textHeight(), field->boxHeight());
                const bool overlap = tx < lx + lw && lx < tx + tw && ty < ly + lh && ly < ty + th;
                EXPECT_FALSE(overlap) << where(rv.level, rv.view) << ": the label \"" << label
                                      << "\" is drawn over the text \"" << field->text() << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace worldtest
