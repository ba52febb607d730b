/*
 * Builds each view of the third-level world and routes its clicks. createWereld sets the story
 * items of a built view to the current story step, adds the darkness particle once step 10 is
 * reached and raises the step to 3 on the first visit. makeTurning marks turning items from a
 * fixed table. hitItem sends a released click, chosen by view and item number, to the tank and
 * pond handlers or handles it in place. requiredItem keeps a list of the item numbers it has
 * already traced, so each missing item is reported once.
 */
#include "worlds/wereld6_3.h"

#include <algorithm>
#include <string>

#include "platform/core/Trace.h"
#include "room/WorldHost.h"
#include "shell/Document.h"
#include "worlds/ItemNames.h"
#include "worlds/Items.h"

namespace worlds {

using platform::MovieClipRef;
using platform::Value;
using namespace items;

namespace {

// Items that show the story step: the wheel of wall 3 and the indicator of wall 4 and its close-up.
constexpr ViewItem kLevel3StoryItems[] = {{3, 1}, {4, 5}, {14, 5}};

// A turning mark: item `item` of view `view` names its child "buiten" as the turning part and
// gives that child `x` as its turningX.
struct ItemTurningMark {
    int view, item;
    double x;
};
// Item 2 of view 1 gets x 1, and item 5 of views 4 and 14 gets x 5; makeTurning skips any entry
// for another view.
constexpr ItemTurningMark kLevel3TurningMarks[] = {{1, 2, 1}, {4, 5, 5}, {14, 5, 5}};

}  // namespace

std::vector<std::string> wereld6_3::itemNames() const {
    return itemNameTable(false);
}

double wereld6_3::getScaleWereld(int view) {
    // Views above 10, such as the close-up 14, are drawn at 1.7; the walls 1 to 4 are drawn at
    // 1.5.
    return view > 10 ? 1.7 : 1.5;
}

int wereld6_3::whatClick(int view, const MovieClipRef& item) {
    // Ignores both arguments and answers 2 for every click in this world.
    return (void)view, (void)item, 2;
}

int wereld6_3::selectItem(int itemNumber) {
    // Item selection changes nothing here; every item number gives 0.
    return (void)itemNumber, 0;
}

double wereld6_3::waterLevel() const {
    // stepWater writes this cell, and the fish, the foam, the duck and the outflow all read it.
    return worldInfo(2, 1);
}

void wereld6_3::makeTurning(int view, const room::ItemList& items) {
    for (const auto& mark : kLevel3TurningMarks) {
        // Item numbers past the end of the list are skipped, so a short list is never indexed out
        // of range.
        if (mark.view != view || static_cast<std::size_t>(mark.item) >= items.size()) continue;
        const auto& clip = items[static_cast<std::size_t>(mark.item)];
        if (!clip) continue;
        // turningX is set only when the "buiten" child exists; turning1 is set either way.
        clip->set("turning1", Value("buiten"));
        if (auto part = clip->requireChild<platform::DisplayObject>("buiten"))
            part->set("turningX", Value(mark.x));
    }
}

void wereld6_3::createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) {
    (void)items, (void)row;
    // The engine is kept in a local so that the check further down can see whether it was replaced
    // during the frame changes.
    auto engine = this->engine();
    if (!engine) return;
    // The darkness of the ending lies over every view of the level.
    if (storyProgress() >= 10) engine->createParticle(Value("particleBlack"), 600, 600, true, "shade");
    // The first view of this level marks the third world as reached.
    if (storyProgress() <= 2) setStoryProgress(3);
    // The step is read after the raise to 3, so the first build already shows frame 3 on the story
    // items.
    const int story = storyProgress();
    // Each story item of this view whose frame differs from the step is set to the step's frame;
    // item(n) is looked up for every entry before the view is compared.
    for (const auto& [v, n] : kLevel3StoryItems)
        if (auto clip = item(n); v == view && clip && clip->currentFrame() != story)
            engine->setFrame(clip, story);
    // Stops if the frame changes above replaced the engine, before the fish of view 2 is set up.
    if (this->engine() != engine) return;
    if (view == 2)
        if (auto fish = item(4)) makeVis(fish);
}

void wereld6_3::hitItem(int view, const MovieClipRef& mc, bool up, int selected) {
    // Only the release of a click on an existing clip does anything.
    if (!up || !mc) return;
    auto engine = this->engine();
    if (!engine) return;
    const int num = numberOf(mc);
    const int frame = mc->currentFrame();
    // Views 1 to 4 are the walls; the pan rules for item 6 apply on any of them.
    const bool wallView = view <= 4;

    // The rules are tried in order and at most one of them fires; item 2 of view 1 opens the room
    // screen with 1.
    if (view == 1 && num == 2) {
        if (auto doc = document()) doc->openScreen(shell::Document::kRoomScreen, 1);
    } else if (view == 4 && num == 5) {
        engine->moveRoom(14);
    } else if (view == 1 && num == 1) {
        clickEend(mc, selected);
    } else if (view == 2 && num == 1) {
        clickLuik(mc, selected);
    } else if (view == 2 && num == 4) {
        clickVis(mc, selected);
    } else if (view == 4 && num == 1) {
        clickTank(mc, selected);
    } else if (view == 4 && num == 2 && frame == 1) {
        engine->setFrame(mc, 2);
    } else if (view == 4 && num == 2 && frame == 2) {
        engine->setFrame(mc, 1);
    } else if (wallView && num == 6 && selected == kPan) {
        // The empty pan is filled at the water.
        engine->useItem(mc);
        engine->setInventory(kPanWithWater, true);
    } else if (wallView && num == 6 &&
               (selected == kPanWithWater || selected == kPanWithMilk || selected == kPanWithHotWater ||
                selected == kPanWithHotMilk)) {
        // Any filled pan, with water or milk, hot or not, is used at item 6 and gives the plain
        // pan back.
        engine->useItem(mc);
        engine->setInventory(kPan, true);
    }
}

// Returns item n; when it is missing, writes one trace line per item number for the life of this
// world and returns null so the caller skips its step.
MovieClipRef wereld6_3::requiredItem(int n, const char* what) {
    if (auto clip = item(n)) return clip;
    // The search in missingTraced_ keeps out duplicates; the list only grows.
    if (std::find(missingTraced_.begin(), missingTraced_.end(), n) == missingTraced_.end()) {
        missingTraced_.push_back(n);
        auto engine = this->engine();
        platform::trace(std::string("wereld6_3: no ") + what + " (item " + std::to_string(n) + ") in view " +
                        std::to_string(engine ? engine->currentPos() : 0) + "; its step is skipped");
    }
    return nullptr;
}

}  // namespace worlds
