// The machine of view 3: its buttons steer the moving piece, its lamps light when the piece
// reaches its target, and its belt delivers the dolm that the memory game of view 13 ordered.
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
#include "worlds/Items.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;
using namespace items;

namespace {

// The machine's state: entry 10 of the row of view 3.
constexpr int kStateEntry = 10;
constexpr int kMachineIdle = 0, kWhiteOrdered = 2, kWhiteDelivered = 3, kBlackOrdered = 12,
              kBlackDelivered = 13;

struct Button {
    const char* name;
    const char* field;
    double step;
    double tilt;  // the piece's inside leans while it moves sideways
};
constexpr Button kButtons[] = {
    {"knopUp", "moveY", -1, 0},
    {"knopDown", "moveY", 1, 0},
    {"knopLeft", "moveX", -1, -1.5},
    {"knopRight", "moveX", 1, 1.5},
};

// Starts the belt of a freshly built view. Its symbol stops on frame 1 by a frame script that runs
// after the view's set-up, which would undo a plain play(); the belt already shows frame 1, so it
// plays on from frame 2.
void runBelt(const MovieClipRef& belt) {
    if (belt) belt->gotoAndPlay(belt->currentFrame() + 1);
}

// Shows which dolm the belt carries: 1 white, 2 black.
void loadBelt(const MovieClipRef& machine, int dolm) {
    if (auto inner = machine->requireChild<MovieClip>("band.binnen")) inner->gotoAndStop(dolm);
}

}  // namespace

void wereld6::makeMachine(const MovieClipRef& machine) {
    auto engine = this->engine();
    if (!engine || !machine) return;
    const int view = engine->currentPos();
    const int state = platform::toInt32(worldInfo(view, kStateEntry));
    auto belt = machine->requireChild<MovieClip>("band");

    if (state == kWhiteOrdered || state == kWhiteDelivered) {
        // The belt's inner clip is set for the run too, so the take reads the dolm of the run.
        loadBelt(machine, kWhiteDolm);
        if (state == kWhiteOrdered) {
            runBelt(belt);
            setWorldInfo(view, kStateEntry, kWhiteDelivered);
        } else if (belt) {
            belt->gotoAndStop(belt->totalFrames());
        }
    }
    if (state == kBlackOrdered || state == kBlackDelivered) {
        loadBelt(machine, kBlackDolm);
        if (state == kBlackOrdered) {
            runBelt(belt);
            playSound("scary5");
        } else if (belt) {
            belt->gotoAndStop(belt->totalFrames());
        }
        if (auto inside = machine->requireChild<MovieClip>("binnen")) inside->gotoAndStop(2);
        if (state == kBlackOrdered) {
            setWorldInfo(view, kStateEntry, kBlackDelivered);
            if (auto piece = item(9); piece && piece->currentFrame() < 5) engine->setFrame(piece, 5);
        }
        return;
    }
    if (storyProgress() >= 10 && machine->currentFrame() < 10) engine->setFrame(machine, 10);
    if (auto piece = item(9); piece && piece->currentFrame() == 5 && this->engine())
        engine->setFrame(piece, 6);
}

void wereld6::clickMachine(const MovieClipRef& machine, int selected) {
    auto engine = this->engine();
    if (!engine || !machine) return;
    MovieClipRef buttons[4];
    int pressed = -1;
    for (int i = 0; i < 4; ++i) {
        buttons[i] = machine->child<MovieClip>(kButtons[i].name);
        if (pressed < 0 && buttons[i] && clickedOn(buttons[i])) pressed = i;
    }
    auto piece = item(9);

    if (pressed >= 0) {
        if (piece && piece->currentFrame() >= 3) {
            for (auto& b : buttons)
                if (b) b->gotoAndStop(1);
            playSound("slideSound");
            return;
        }
        for (int i = 0; i < 4; ++i)
            if (buttons[i] && i != pressed && !clickedOn(buttons[i])) buttons[i]->gotoAndStop(1);
        if (piece) {
            piece->set("moveX", Value(0));
            piece->set("moveY", Value(0));
        }
        const auto& button = buttons[pressed];
        if (button->currentFrame() == 2) {
            button->gotoAndStop(1);
        } else if (button->currentFrame() == 1) {
            playSound("metalRattle");
            button->gotoAndStop(2);
            if (piece) {
                piece->set(kButtons[pressed].field, Value(kButtons[pressed].step));
                if (kButtons[pressed].tilt != 0)
                    if (auto inside = piece->child<platform::DisplayObject>("binnen"))
                        tween::TweenPlus::to(
                            inside, 0.2,
                            {key::rotation(kButtons[pressed].tilt), key::repeat(1), key::yoyo(true)});
            }
        }
        playSound("slideSound");
        return;
    }

    auto lamp1 = machine->requireChild<MovieClip>("lamp1");
    auto lamp2 = machine->requireChild<MovieClip>("lamp2");
    auto brain = machine->child<MovieClip>("brain");
    if (machine->currentFrame() == 1 && selected == kStrongRope) {
        engine->setFrame(machine, 2);
        engine->useItem(machine);
    } else if (lamp1 && lamp2 && lamp1->currentFrame() >= 2 && lamp2->currentFrame() >= 2 &&
               machine->currentFrame() < 4) {
        engine->setFrame(machine, 4);
        if (auto shown = machine->requireChild<platform::DisplayObject>("brain")) {
            shown->setAlpha(0);
            tween::Tween::to(shown, 2, {key::alpha(1)});
        }
        playSound("beam");
    } else if (machine->currentFrame() == 4 && brain && clickedOn(brain)) {
        engine->moveRoom(13);
    }

    auto belt = machine->child<MovieClip>("band");
    if (belt && clickedOn(belt) && belt->currentFrame() >= belt->totalFrames()) {
        belt->gotoAndStop(1);
        if (auto inner = belt->requireChild<MovieClip>("binnen")) {
            if (inner->currentFrame() == 1)
                engine->setInventory(kWhiteDolm, true);
            else if (inner->currentFrame() == 2)
                engine->setInventory(kBlackDolm, true);
        }
        setWorldInfo(engine->currentPos(), kStateEntry, kMachineIdle);
    }
}

}  // namespace worlds
