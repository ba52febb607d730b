/*
 * Rule table of the level 1 world. The engine calls hitItem for each tap on an item, and hitItem
 * sends the tap to a puzzle handler by view number, item number and frame. The ceiling rules kept
 * here read and write the web's state in the world-state grid, so every ceiling view sees the same
 * progress. openDoor is passed to the chest as the call it makes once it opens.
 */
#include "worlds/wereld6.h"

#include "platform/display/DisplayObjectContainer.h"
#include "room/WorldHost.h"
#include "shell/Document.h"
#include "worlds/ItemNames.h"
#include "worlds/Items.h"
#include "worlds/ObjectsClass.h"

namespace worlds {

using namespace items;

namespace {

// The x (or y) of a clip's parent, grandparent and great-grandparent added up: the offset from
// the stage to the world's coordinates, for particles at the finger.
double ancestorsOffset(const platform::DisplayObject& clip, bool vertical) {
    // Adds the x (or y) of up to three ancestors, stopping early at the top of the tree. E.g.
    // ancestors at x 100, 20 and 5 give 125, so a finger at stage x 300 maps to 175.
    double sum = 0;
    const platform::DisplayObject* at = clip.parent();
    for (int i = 0; i < 3 && at; ++i, at = at->parent()) sum += vertical ? at->y() : at->x();
    return sum;
}

}  // namespace

std::vector<std::string> wereld6::itemNames() const {
    return itemNameTable(true);
}

void wereld6::openDoor() {
    if (auto engine = this->engine()) engine->setOtherFrame(5, 2, 4);
}

// Acts only on a release with a clip. The first matching branch wins, so the order matters: on
// view 34, item 1 on frame 2 or later moves to room 4 and never reaches the chest branch. A
// combination with no branch, such as item 1 of view 1 below frame 3, does nothing.
void wereld6::hitItem(int view, const platform::MovieClipRef& mc, bool up, int selected) {
    if (!up || !mc) return;
    auto engine = this->engine();
    auto doc = document();
    if (!engine) return;
    const int num = numberOf(mc);
    const int frame = mc->currentFrame();

    // A missing document only skips the screen calls; the branches that use the engine still run.
    if (view == 1 && num == 2) {
        if (doc) doc->openScreen(shell::Document::kWorldSelect);
    } else if (view == 1 && num == 3) {
        engine->moveRoom(11);
    } else if (view == 1 && num == 1 && frame >= 3) {
        if (doc) doc->openScreen(shell::Document::kRoomScreen, 2);
    } else if ((view == 4 || view == 14) && num == 1) {
        clickBedStee(mc, selected);
    } else if (view == 24 && num == 1) {
        clickGebit(mc, selected);
    } else if (view == 1 && num == 5) {
        engine->moveRoom(31);
    } else if (view == 31 && num == 1) {
        clickMal(mc, selected);
    } else if (view == 3 && num == 8) {
        clickMachine(mc, selected);
    } else if (view == 3 && num == 2 && selected == kStrongRope) {
        // Without the machine on the view the rope stays in the inventory.
        if (auto machine = item(8)) {
            engine->setFrame(machine, 2);
            engine->useItem(mc);
        }
    } else if (view == 13 && num == 1) {
        clickBrain(mc, selected);
    } else if (view == 13 && num == 2) {
        clickMemory(mc, selected);
    } else if (view == 13 && num == 5) {
        clickShift(mc, selected);
    } else if (view == 13 && num == 4) {
        if (objectClass) objectClass->setChest(mc, 10, {2, 5, 7}, -1, nullptr);
    } else if (view == 11 && (num == 1 || num == 2)) {
        clickVuurBak(mc, selected, 80);
    } else if (view == 11 && num == 3) {
        clickOven(mc, selected);
    } else if (view == 11 && num == 4) {
        clickFornuis(mc, selected);
    } else if (view == 4 && num == 5 && frame == 2) {
        engine->setFrame(mc, 3);
    } else if (view == 4 && num == 5 && frame == 3) {
        if (doc) doc->openScreen(shell::Document::kRoomScreen, 3);
    } else if (view == 4 && num == 5 && frame == 1) {
        playSound("woosh2");
        if (auto handle = mc->requireChild<platform::MovieClip>("klink")) handle->play();
    } else if (view == 4 && num == 3 && frame == 1) {
        engine->moveRoom(34);
    } else if (view == 34 && num == 1 && frame >= 2) {
        engine->moveRoom(4);
    } else if (view == 34 && num == 1) {
        // The chest answers within this tap, while the world is current.
        if (objectClass) objectClass->setChest(mc, 10, {1, 3, 8, 4}, -1, [this] { openDoor(); });
    } else if (view >= 5 && view <= 8 && num == 1) {
        clickCeiling(view, mc, selected);
    }
}

// mc is non-null here because hitItem checks it before calling.
void wereld6::clickCeiling(int view, const platform::MovieClipRef& mc, int selected) {
    (void)view;
    auto engine = this->engine();
    auto doc = document();
    if (!engine) return;
    const int frame = mc->currentFrame();
    // The web state is read once before any branch runs, so one tap moves it by at most one step:
    // burning sets 2, and only a later tap on the key sees 2.
    const double web = worldInfo(kWebRow, kWebEntry);
    auto key = mc->child<platform::MovieClip>("sleutel");
    auto webClip = mc->child<platform::MovieClip>("web");
    auto hatch = mc->child<platform::MovieClip>("luik");
    // A part the ceiling lacks is named once in the trace and its rules are skipped.
    auto on = [&](const platform::MovieClipRef& part, const char* name) {
        if (!part) {
            mc->requireChild<platform::MovieClip>(name);
            return false;
        }
        return clickedOn(part);
    };

    // The key can be taken only after the web has burnt (2 or more). Setting 10 and hiding the key
    // mean it can be taken only once.
    if (on(key, "sleutel") && web >= 2 && key->visible()) {
        if (webClip) engine->makeBump(webClip);
        setWorldInfo(kWebRow, kWebEntry, 10);
        key->setVisible(false);
        engine->setInventory(kCeilingKey, true);
    } else if (selected == kMatches && web <= 1 && on(webClip, "web")) {
        webClip->play();
        setWorldInfo(kWebRow, kWebEntry, 2);
        if (doc) {
            // The finger's stage point less the offsets of mc's three ancestors gives the centre
            // for the particles.
            const double baseX = doc->mouseX() - ancestorsOffset(*mc, false);
            const double baseY = doc->mouseY() - ancestorsOffset(*mc, true);
            // Four points 20 units from the centre, one per kind, give eight particles per burn.
            static const std::pair<double, double> kOffsets[] = {{20, 0}, {-20, 0}, {0, 20}, {0, -20}};
            for (const char* kind : {"particleFire", "particleBlackSmoke"})
                for (const auto& [dx, dy] : kOffsets)
                    engine->createParticle(platform::Value(kind), baseX + dx, baseY + dy);
        }
        playSound("matches");
    } else if (web <= 1 && on(webClip, "web")) {
        engine->makeBump(webClip);
    } else if (frame <= 1 && selected == kGoldenKey && on(hatch, "luik")) {
        engine->setFrame(mc, 2);
        for (int v = 5; v <= 8; ++v) engine->setOtherFrame(1, 2, v);
        playSound("unlockDoor");
        engine->useItem(mc);
    } else if (frame == 2 && on(hatch, "luik")) {
        engine->setFrame(mc, 3);
        for (int v = 5; v <= 8; ++v) engine->setOtherFrame(1, 3, v);
        // Also moves item 1 of view 1 to frame 3; hitItem opens room screen 2 for that item from
        // frame 3 on.
        engine->setOtherFrame(1, 3, 1);
        playSound("lockSound");
    } else if (frame == 1 && on(hatch, "luik")) {
        playSound("lockedDoor");
        engine->makeTxt("locked");
    } else if (frame >= 3) {
        if (doc) doc->openScreen(shell::Document::kRoomScreen, 2);
    }
}

}  // namespace worlds
