/*
 * Sets up and drives the second level of world 6: tilt marks, story frames and per-view helpers on
 * building a view, and a click dispatcher that turns a release on an item into a room move or a
 * handler call. Views and item numbers are the shared keys, and the level's story step decides
 * which frame story items show. Handlers advance items by their frame and mirror that frame to a
 * twin item through setOtherFrame, so both places show the same state. createWereld may raise the
 * story step before it reads it, so the raise happens before any frame is chosen.
 */
#include "worlds/wereld6_2.h"

#include "room/WorldHost.h"
#include "shell/Document.h"
#include "worlds/ClipFields.h"
#include "worlds/ItemNames.h"
#include "worlds/Items.h"
#include "worlds/ObjectsClass.h"

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {

// Items that show the story step, in the order they are set.
constexpr ViewItem kLevel2StoryItems[] = {{3, 2}, {3, 8}, {3, 4}, {3, 5}, {13, 4}, {23, 5}, {43, 2}};
// Items that take the dark ending's frame once the story has reached it.
constexpr ViewItem kDarkItems[] = {{1, 2}, {3, 3}, {13, 3}, {2, 3}, {2, 5}};

// Unlike markItem, this names a child part in the field and puts the x offset only on that child.
void markPart(const MovieClipRef& item, const char* field, const char* name, double x) {
    item->set(field, Value(name));
    if (auto part = item->requireChild<platform::DisplayObject>(name)) part->set("turningX", Value(x));
}

// The offsets go on the item itself, with no part name.
void markItem(const MovieClipRef& item, double x, double y) {
    item->set("turningX", Value(x));
    item->set("turningY", Value(y));
}

}  // namespace

std::vector<std::string> wereld6_2::itemNames() const {
    return itemNameTable(false);
}

double wereld6_2::getScaleWereld(int view) {
    return view > 10 ? 1.7 : 1.5;
}

int wereld6_2::whatClick(int view, const MovieClipRef& item) {
    return (void)view, (void)item, 2;
}

int wereld6_2::selectItem(int itemNumber) {
    return (void)itemNumber, 0;
}

void wereld6_2::makeTurning(int view, const room::ItemList& items) {
    auto at = [&](int n) -> MovieClipRef {
        return static_cast<std::size_t>(n) < items.size() ? items[static_cast<std::size_t>(n)] : nullptr;
    };
    // Views 3, 13 and 23 mark items 4 and 5 the same way: "buiten" as the first part and "wieken"
    // as the second.
    if (view == 3 || view == 13 || view == 23) {
        for (int n : {4, 5})
            if (auto clip = at(n)) markPart(clip, "turning1", "buiten", 5);
        for (int n : {4, 5})
            if (auto clip = at(n)) markPart(clip, "turning2", "wieken", 2);
    }
    if (view == 43)
        if (auto clip = at(1)) markItem(clip, 1, 1);
    if (view == 53) {
        if (auto clip = at(1)) markItem(clip, 1, 1);
        if (auto clip = at(2)) markItem(clip, 0.5, 0.5);
    }
}

void wereld6_2::createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) {
    (void)items, (void)row;
    auto engine = this->engine();
    if (!engine) return;

    // This test uses the step from before the raise below.
    if (storyProgress() >= 10) engine->createParticle(Value("particleBlack"), 600, 600, true, "shade");
    // The first view of this level marks the second world as reached.
    if (storyProgress() <= 1) setStoryProgress(2);
    const int story = storyProgress();

    for (const auto& [v, n] : kLevel2StoryItems)
        if (auto clip = item(n); v == view && clip && clip->currentFrame() != story)
            engine->setFrame(clip, story);
    // From step 10 on, these items also take the step's frame. The engine check below then stops
    // set-up if a frame change replaced the engine.
    if (story >= 10)
        for (const auto& [v, n] : kDarkItems)
            if (auto clip = item(n); v == view && clip && clip->currentFrame() != story)
                engine->setFrame(clip, story);
    if (this->engine() != engine) return;

    if (view == 3 || view == 23) {
        // The beam appears only while item 1 of view 43 is in state 2.
        if (auto mill = item(5); mill && engine->itemState(43, 1) == 2)
            if (auto beam = mill->child<platform::DisplayObject>("beam")) beam->setVisible(true);
    }
    if (view == 3)
        if (auto wheel = item(2); clips::running(wheel)) makeTopWheel(wheel);
    if (view == 32 || view == 2)
        if (auto pot = item(3)) makeBloempot(pot);
    if (view == 4 || view == 14)
        if (auto clock = item(5)) makeClock(clock);
    if (view == 4 || view == 34)
        if (auto tv = item(11)) makeTv(tv);
    if (view == 53)
        if (auto scene = item(1)) makeJorv(scene);
    if (view == 42)
        if (auto demon = item(1)) makeDemon(demon);
    if (view == 63) {
        if (auto clip = item(1)) searchFor(clip);
        if (auto clip = item(3)) searchFor(clip);
    }
    if (view == 73)
        if (auto clip = item(1)) searchFor(clip);
}

void wereld6_2::hitItem(int view, const MovieClipRef& mc, bool up, int selected) {
    // Only the release of a click counts. The first matching branch wins, so order matters: in
    // view 2, item 3 from frame 10 goes to 42 before the general move to 32.
    if (!up || !mc) return;
    auto engine = this->engine();
    if (!engine) return;
    auto doc = document();
    const int num = numberOf(mc);
    const int frame = mc->currentFrame();
    // Tests whether the click landed on the named child of the clicked item.
    auto on = [&](const char* part) { return clickedOn(mc->child<platform::DisplayObject>(part)); };

    if (view == 1 && num == 5) {
        if (doc) doc->openScreen(shell::Document::kRoomScreen, 1);
    } else if (view == 1 && num == 7) {
        engine->moveRoom(21);
    } else if (view == 21 && num == 7) {
        tearPaper(mc);
    } else if (view == 1 && num == 6) {
        engine->moveRoom(31);
    } else if (view == 2 && num == 1) {
        engine->moveRoom(12);
    } else if (view == 3 && (num == 4 || num == 3)) {
        engine->moveRoom(13);
    } else if (view == 3 && num == 5) {
        engine->moveRoom(23);
    } else if (view == 12 && num == 1) {
        clickWiel(mc, selected);
    } else if (view == 4 && num == 3) {
        engine->moveRoom(14);
    } else if (view == 4 && (num == 2 || num == 7)) {
        engine->moveRoom(24);
    } else if (view == 2 && num == 5) {
        engine->moveRoom(22);
    } else if (view == 4 && num == 11) {
        engine->moveRoom(34);
    } else if (view == 34 && num == 11) {
        clickTv(mc, selected);
    } else if (view == 14 && num == 5) {
        clickClock(mc, selected);
    } else if (view == 4 && (num == 4 || num == 8)) {
        if (objectClass) objectClass->setKastje(mc, -1, -1, false);
    } else if (view == 24 && num == 7) {
        clickPhone(mc, selected);
    } else if (view == 23 && num == 5) {
        engine->moveRoom(43, -1, true);
    } else if (view == 43 && num == 1 && frame == 2 && selected == items::kBinoculars && on("vlak")) {
        engine->moveRoom(53, -1, true);
    } else if (view == 43 && num == 1 && selected == items::kBinoculars && on("kerk")) {
        engine->moveRoom(63, -1, true);
    } else if (view == 63 && num == 1) {
        engine->moveRoom(73, -1, true);
    } else if (view == 53 && num == 1) {
        clickJorv(mc, selected);
    } else if (view == 13 && num == 3) {
        clickParrot(mc, selected);
    } else if (view == 1 && num == 2) {
        clickKoe(mc, selected);
    } else if (view == 11 && num == 1) {
        clickUier(mc, selected);
    } else if (view == 2 && num == 3 && frame >= 10) {
        engine->moveRoom(42);
    } else if (view == 2 && num == 3) {
        engine->moveRoom(32);
    } else if (view == 42 && num == 1) {
        clickDemon(mc, selected);
    } else if (view == 73 && num == 1) {
        engine->moveRoom(3, -1, true);
    } else if (view == 63 && num == 2) {
        engine->moveRoom(43, -1, true);
    } else if (view == 32 && num == 3) {
        clickBloempot(mc, selected);
    } else if (view == 4 && num == 5 && frame == 3) {
        openClockCase(mc);
    } else if (view == 4 && num == 5 && frame == 4) {
        playSound("plof");
        engine->setFrame(mc, 5);
        if (auto body = item(1)) engine->setFrame(body, 2);
    } else if (view == 4 && num == 5 && frame <= 3) {
        playSound("lockedDoor");
        engine->makeTxt("locked");
    } else if (view == 4 && num == 1 && frame == 2) {
        pushBody(mc);
    } else if (view == 1 && num == 1 && frame == 2) {
        playSound("woosh2");
        engine->setFrame(mc, 4);
    } else if (view == 1 && num == 1 && frame == 4) {
        playSound("woosh4");
        engine->setFrame(mc, 5);
        // The way in level 1 opens without level 1 on show.
        if (doc) doc->saveOtherLevel(1, 3, 9, 2);
    } else if (view == 11 && num == 2) {
        clickPanPlace(mc, selected);
    }
}

// The first tear needs a click on "vlak" at frame 1. After that, any click tears on from frames 2
// to 4, up to frame 5; for example, frame 3 becomes 4. Each new frame is mirrored through
// setOtherFrame.
void wereld6_2::tearPaper(const MovieClipRef& paper) {
    auto engine = this->engine();
    const int frame = paper->currentFrame();
    if (clickedOn(paper->child<platform::DisplayObject>("vlak")) && frame == 1) {
        engine->setFrame(paper, 2);
        engine->setOtherFrame(7, 2, 1);
        playSound("rip");
    } else if (frame >= 2 && frame <= 4) {
        playSound("rip");
        engine->setFrame(paper, frame + 1);
        engine->setOtherFrame(7, frame + 1, 1);
    }
}

void wereld6_2::openClockCase(const MovieClipRef& clockCase) {
    auto engine = this->engine();
    playSound("unlockDoor");
    engine->setFrame(clockCase, 4);
    playSound("scary1");
    engine->createParticle(Value("particleRed"), 600, 600, true, "fadeOut");
    const double x = clockCase->x(), y = clockCase->y();
    // Six moths start at fixed offsets around the case, on both sides of it.
    static constexpr double kMoths[][2] = {{20, -200},  {-15, -150}, {20, -120},
                                           {-15, -100}, {20, -140},  {-15, -130}};
    for (const auto& [dx, dy] : kMoths)
        engine->createParticle(Value("motMC"), x + dx, y + dy, true, "fladder");
}

void wereld6_2::pushBody(const MovieClipRef& body) {
    auto engine = this->engine();
    auto lijk = body->child<platform::DisplayObject>("lijk");
    if (!lijk) return;
    // Each click slides the body 50 points until it reaches x 200. The next click sends it 1000
    // points away and moves both items on. For example, 100 becomes 150, then 200, and then it is
    // pushed off.
    if (lijk->x() < 200) {
        playSound("woosh2");
        lijk->setX(lijk->x() + 50);
    } else {
        lijk->setX(lijk->x() + 1000);
        engine->setFrame(body, 3);
        engine->setOtherFrame(1, 2, 1);
    }
}

void wereld6_2::clickPanPlace(const MovieClipRef& place, int selected) {
    auto engine = this->engine();
    const int frame = place->currentFrame();
    // Putting a pan down: the frame shows what stands there, the twin on wall 1 follows.
    auto putDown = [&](int shown) {
        engine->useItem(place);
        engine->setFrame(place, shown);
        engine->setOtherFrame(3, shown, 1);
    };
    auto takeBack = [&](int pan) {
        engine->setInventory(pan, true);
        engine->setFrame(place, 1);
        engine->setOtherFrame(3, 1, 1);
    };
    using namespace items;
    if (selected == kPan && frame == 1) {
        putDown(2);
    } else if ((selected == kPanWithWater || selected == kPanWithHotWater) && frame == 1) {
        putDown(4);
    } else if ((selected == kPanWithMilk || selected == kPanWithHotMilk) && frame == 1) {
        putDown(3);
    } else if (frame == 2) {
        takeBack(kPan);
    } else if (frame == 4) {
        takeBack(kPanWithWater);
    } else if (frame == 3 || frame == 5) {
        takeBack(kPanWithMilk);
    }
}

int wereld6_2::clockRow() const {
    auto engine = this->engine();
    // Gives the engine's level frame, or 0 when there is no engine.
    return engine ? engine->levelFrame() : 0;
}

}  // namespace worlds
