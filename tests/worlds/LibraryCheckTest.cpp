// The stand-in library checked against what a player needs of it, on the real library and the
// room engine: every item a rule answers (and every item to pick up) takes a touch over a fair
// region of the stage, the dark ending's overlays cover the stage where the game makes them, the
// woman on the television stays in sight while she rises, the caught fish leaves the pond, and
// the texts on show are readable as drawn: tall enough on the stage, shown whole, clear of each
// other and of the placeholders' labels, standing out from what lies behind them (the dark
// ending's shade included), the strip's items by the names of the item table, and the memory
// cards' numbers inside their cards.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GridCells.h"
#include "LaterWorldKit.h"
#include "StageTexts.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/geom/Rectangle.h"
#include "platform/library/ClassRegistry.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"
#include "room/ViewNumber.h"
#include "room/particleMC.h"
#include "shell/WorldStateGrid.h"
#include "worlds/ItemNames.h"
#include "worlds/Items.h"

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
// How much a text's letters stand out from what lies behind them, at the least.
constexpr double kContrast = 4.5;
// A shape drawn at least this opaque over a text hides what it covers.
constexpr double kHiding = 0.5;
// The darkest the dark ending's shade gets (its opacity swings between 0.3 and 0.7).
constexpr double kDarkestShade = 0.7;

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
    // Opens a level and builds a view in the state `before` sets (cells, frames, story). The level
    // opened before leaves the stage.
    void build(int level, int view, int story, const std::function<void()>& before = {}) {
        if (engine) engine->remove();
        if (doc && doc->parent()) runtime->stage()->removeChild(doc.get());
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

    // The height of a text field's letters on the stage.
    static double stageSize(const platform::TextField& field) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        field.localToGlobal(0, 0, x0, y0);
        field.localToGlobal(0, field.fontSize(), x1, y1);
        return std::hypot(x1 - x0, y1 - y0);
    }

    // What a player reads on the stage once the view's fade is over: every text and label shown
    // whole (a label also upright), none over another, every text standing out from what lies
    // behind it.
    std::vector<SeenText> checkLegible(const std::string& state, bool darkest = false) {
        frames(90);  // the view's fade is over
        if (darkest) darkestShade();
        auto seen = seeTexts(*runtime->stage());
        // A shape drawn later over a label or text hides what it covers: an opaque one, not an
        // overlay of the whole stage (whose shade the contrast takes in) nor a passing particle.
        auto hides = [](const SeenText& later) {
            return later.shape && later.alpha >= kHiding && !later.coversStage() && !inParticle(later.object);
        };
        // A label hidden whole under such a shape is not seen.
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; seen[i].label && seen[i].seen && j < seen.size(); ++j)
                if (hides(seen[j]) && seen[j].contains(seen[i])) seen[i].seen = false;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const SeenText& t = seen[i];
            if (!t.seen || t.shape) continue;
            EXPECT_TRUE(t.whole()) << state << ": the " << t.describe() << " is cut off at its box";
            if (t.label) {
                EXPECT_TRUE(t.upright())
                    << state << ": the " << t.describe() << " is upside down or mirrored";
            } else {
                EXPECT_GE(t.contrast, kContrast) << state << ": the " << t.describe() << " stands out from "
                                                 << "what lies behind it at " << t.contrast << ":1";
            }
            for (std::size_t j = i + 1; j < seen.size(); ++j) {
                const SeenText& later = seen[j];
                if (!later.seen || !t.overlaps(later)) continue;
                if (!later.shape)
                    ADD_FAILURE() << state << ": the " << t.describe() << " and the " << later.describe()
                                  << " lie over each other";
                else if (hides(later))
                    ADD_FAILURE() << state << ": the " << t.describe() << " is partly hidden under the "
                                  << later.describe();
            }
        }
        return seen;
    }

    // Particles come and go across a view (fluff, the ring of a touch); they hide nothing for good.
    static bool inParticle(const DisplayObject* object) {
        for (; object; object = object->parent())
            if (dynamic_cast<const room::particleMC*>(object)) return true;
        return false;
    }

    // The dark ending's shades at their darkest.
    void darkestShade() {
        for (const auto& p : particles())
            if (p->action == "shade") p->setAlpha(kDarkestShade);
    }

    // The texts seen of the text fields under `root` (a field may be drawn in two lines).
    static std::string seenTextOf(const std::vector<SeenText>& seen, const DisplayObjectRef& root) {
        std::vector<std::shared_ptr<platform::TextField>> fields;
        shownTexts(root, fields);
        std::string joined;
        for (const auto& field : fields)
            for (const auto& t : seen)
                if (t.object == field.get() && t.seen) {
                    std::string text = t.text;
                    std::replace(text.begin(), text.end(), '\n', ' ');
                    joined += (joined.empty() ? "" : " ") + text;
                }
        return joined;
    }

    // A display object's bounds on the stage hold the lines of every text seen under it.
    void expectTextsInside(const std::vector<SeenText>& seen, const DisplayObjectRef& root,
                           const DisplayObjectRef& frame, const std::string& state) {
        std::vector<std::shared_ptr<platform::TextField>> fields;
        shownTexts(root, fields);
        auto b = frame->getBounds(runtime->stage().get());
        constexpr double kSlack = 0.5;
        for (const auto& field : fields)
            for (const auto& t : seen)
                if (t.object == field.get() && t.seen) {
                    EXPECT_TRUE(t.left >= b->left() - kSlack && t.top >= b->top() - kSlack &&
                                t.right <= b->right() + kSlack && t.bottom <= b->bottom() + kSlack)
                        << state << ": the " << t.describe() << " runs out of " << b->left() << ", "
                        << b->top() << " to " << b->right() << ", " << b->bottom();
                }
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

TEST_F(LibraryCheck, TheMemoryCardsAreReadableWhileShown) {
    // Dealt face up for the player to look at: pictures 1 to 8, or 9 to 16 with the panel shifted.
    for (int panel : {1, 2}) {
        const std::string state =
            panel == 1 ? "the memory board, pictures 1 to 8" : "the memory board, pictures 9 to 16";
        SCOPED_TRACE(state);
        build(1, 13, 2,
              [&] { roomtest::grid::write(engine->setItemArray(), 13, 5, platform::Value(panel)); });
        release(2);
        frames(90);
        auto board = item(2);
        ASSERT_EQ(board->currentFrame(), 2) << "the cards are dealt face up";
        const auto seen = checkLegible(state);
        for (int c = 0; c < 12; ++c) {
            auto card = board->child<platform::MovieClip>("c" + std::to_string(c));
            ASSERT_TRUE(card);
            ASSERT_NEAR(card->scaleX(), 0.5, 0.01) << "dealt at half size";
            std::vector<std::shared_ptr<platform::TextField>> texts;
            shownTexts(card, texts);
            ASSERT_EQ(texts.size(), 1u) << "card " << c << " shows its number";
            EXPECT_GE(stageSize(*texts[0]) + 1e-9, kReadable)
                << "card " << c << " \"" << texts[0]->text() << "\"";
            const std::string number = seenTextOf(seen, card);
            EXPECT_EQ(number, texts[0]->text()) << "card " << c << ": its number is seen";
            if (panel == 2) {
                EXPECT_GE(std::stoi(texts[0]->text()), 9) << "card " << c;
            }
            expectTextsInside(seen, card, card->child<DisplayObject>("achtergrond"),
                              "card " + std::to_string(c));
        }
    }
}

TEST_F(LibraryCheck, TextsOnShowAreReadableWholeAndClearOfTheirLabels) {
    for (const auto& rv : ruleViews()) {
        build(rv.level, rv.view, storyOf(rv.level));
        std::vector<std::shared_ptr<platform::TextField>> texts;
        shownTexts(engine->wereld(), texts);
        for (const auto& field : texts) {
            if (field->text().empty()) continue;
            SCOPED_TRACE(where(rv.level, rv.view, " text \"" + field->text() + "\""));
            EXPECT_GE(stageSize(*field) + 1e-9, kReadable) << "tall enough on the stage";
            EXPECT_LE(field->textWidth() + 2 * platform::TextField::kGutter, field->boxWidth() + 0.5)
                << "shown whole (its box is " << field->boxWidth() << " wide)";
            EXPECT_LE(field->textHeight() + 2 * platform::TextField::kGutter, field->boxHeight() + 0.5)
                << "shown whole (its box is " << field->boxHeight() << " high)";
        }
        checkLegible(where(rv.level, rv.view));
    }
}

TEST_F(LibraryCheck, TheDarkEndingsTextsStayReadableUnderItsShade) {
    for (const auto& rv : ruleViews()) {
        build(rv.level, rv.view, 10);
        checkLegible(where(rv.level, rv.view, " in the dark ending, the shade at its darkest"), true);
    }
}

TEST_F(LibraryCheck, TheDemonsLinesStayReadableUnderTheShadeToTheLast) {
    build(2, 42, 10);
    auto demon = item(1);
    ASSERT_TRUE(demon);
    auto lines = demon->child<platform::MovieClip>("txt");
    ASSERT_TRUE(lines);
    const int last = lines->totalFrames();
    // A player reads each line once it has faded in, a second and a half after the tap.
    for (int line = 1; line <= last; ++line) {
        if (line > 1) release(1);
        std::ostringstream state;
        state << "the demon's line " << line << " in the dark ending, the shade at its darkest";
        const auto seen = checkLegible(state.str(), true);
        ASSERT_EQ(lines->currentFrame(), line);
        std::vector<std::shared_ptr<platform::TextField>> texts;
        shownTexts(lines, texts);
        ASSERT_EQ(texts.size(), 1u) << state.str();
        EXPECT_EQ(seenTextOf(seen, lines), texts[0]->text()) << state.str() << ": the line is seen";
    }
}

TEST_F(LibraryCheck, TheStripShowsEachItemByTheNameTheItemTableGivesIt) {
    // Every frame of the strip's item: frame n is item n, named as the first world names it (it
    // names every item of the table).
    const auto names = worlds::itemNameTable(true);
    auto strip = platform::ClassRegistry::current().createDisplayObject("inventItem");
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(strip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), worlds::kItemNameCount - 1) << "a frame for every number of the table";
    for (int n = 1; n < worlds::kItemNameCount; ++n) {
        clip->gotoAndStop(n);
        std::vector<std::shared_ptr<platform::TextField>> texts;
        shownTexts(clip, texts);
        std::string shown;
        for (const auto& t : texts) shown += (shown.empty() ? "" : " ") + t->text();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(shown, names[static_cast<std::size_t>(n)]) << "frame " << n;
    }

    // On the stage, six items at a time: each named, in its slot, readable.
    std::vector<int> held;
    for (const auto& it : worlds::items::kAll) held.push_back(it.number);
    for (std::size_t first = 0; first < held.size(); first += 6) {
        build(1, 1, 2);
        std::ostringstream state;
        state << "the strip holding";
        for (std::size_t i = first; i < std::min(first + 6, held.size()); ++i) {
            engine->setInventory(held[i], true);
            state << " " << held[i];
        }
        frames(150);  // the items have popped up and the cloud of the last name has gone
        const auto seen = checkLegible(state.str());
        for (int slot = 1; slot <= 6; ++slot) {
            const auto& shown = engine->inventArray()[static_cast<std::size_t>(slot)];
            if (!shown) continue;
            const int number = static_cast<int>(engine->inventNumArray()->at(slot).toNumber());
            const std::string where = state.str() + ", slot " + std::to_string(slot);
            EXPECT_EQ(seenTextOf(seen, shown), world()->itemNameArray[static_cast<std::size_t>(number)])
                << where;
            std::vector<std::shared_ptr<platform::TextField>> texts;
            shownTexts(shown, texts);
            for (const auto& t : texts)
                EXPECT_GE(stageSize(*t) + 1e-9, kReadable) << where << " \"" << t->text() << "\"";
            expectTextsInside(seen, shown, engine->inventVakjesArray()[static_cast<std::size_t>(slot)],
                              where);
        }
    }
}

TEST_F(LibraryCheck, TheCaughtFishIsGoneFromThePond) {
    for (int frame : {1, 2}) {
        build(3, 2, 4, [&] {
            setCell(2, 1, 85);
            roomtest::grid::write(engine->setItemArray(), 2, 4, platform::Value(frame));
        });
        auto fish = item(4);
        ASSERT_TRUE(fish);
        ASSERT_EQ(fish->currentFrame(), frame);
        ASSERT_TRUE(fish->visible()) << "the water is high enough to show it";
        // What the fish adds to the picture: the pixels that change when it is hidden.
        platform::DisplayListRenderer renderer;
        platform::Canvas shown(800, 480), hidden(800, 480);
        renderer.render(*runtime->stage(), shown);
        fish->setVisible(false);
        renderer.render(*runtime->stage(), hidden);
        fish->setVisible(true);
        int changed = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) changed += shown.pixel(x, y) != hidden.pixel(x, y);
        if (frame == 1) {
            EXPECT_GT(changed, 400) << "the fish swims in the pond";
        } else {
            EXPECT_EQ(changed, 0) << "the caught fish is still drawn in the pond";
        }
    }
}

}  // namespace
}  // namespace worldtest
