// The brain and the shifting panel of view 13, and the ceiling item of views 5 to 9.
#include "room/WorldHost.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;

namespace {

// The brain's glow lights up and fades over 3 s.
void glowUp(const MovieClipRef& brain) {
    // Alpha is set to 1 first, so every fade starts from full glow.
    if (auto glow = brain ? brain->requireChild<platform::DisplayObject>("binnen") : nullptr) {
        glow->setAlpha(1);
        tween::Tween::to(glow, 3, {key::alpha(0)});
    }
}

}  // namespace

// Each click moves the brain one step: 1 goes to 2 and lights it, 2 goes to 3, and 5 goes to 6.
// Frames 3, 4 and from 6 on ignore clicks.
void wereld6::clickBrain(const MovieClipRef& brain, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine || !brain) return;
    switch (brain->currentFrame()) {
        case 1:
            engine->setFrame(brain, 2);
            engine->setOverLay(1, 1000);
            glowUp(brain);
            playSound("beam");
            break;
        case 2:
            engine->setOverLay(1, 1000);
            engine->setFrame(brain, 3);
            playSound("tokWood1");
            break;
        case 5:
            engine->setOverLay(1, 1000);
            engine->setFrame(brain, 6);
            break;
        default:
            break;
    }
}

// The panel works only from frame 1. It slides only when item 4 is on frame 2 or later and the
// brain is on frame 4; the brain then goes to 5. Otherwise the slide nudges 25 along x and back.
void wereld6::clickShift(const MovieClipRef& panel, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine || !panel || panel->currentFrame() != 1) return;
    auto chest = item(4);
    auto brain = item(1);
    if (chest && chest->currentFrame() >= 2 && brain && brain->currentFrame() == 4) {
        engine->setFrame(panel, 2);
        engine->setFrame(brain, 5);
        glowUp(brain);
        playSound("tokWood3");
    } else {
        if (auto slide = panel->requireChild<platform::DisplayObject>("schuif"))
            tween::TweenPlus::to(slide, 0.2, {key::x(25), key::repeat(1), key::yoyo(true)});
        playSound("woosh2");
    }
}

// A web cell of 2 or more hides the web, and 10 or more also hides the key.
void wereld6::makePlafond(const MovieClipRef& ceiling) {
    if (!ceiling) return;
    const double web = worldInfo(kWebRow, kWebEntry);
    if (web >= 2)
        if (auto part = ceiling->requireChild<platform::DisplayObject>("web")) part->setVisible(false);
    if (web >= 10)
        if (auto key = ceiling->requireChild<platform::DisplayObject>("sleutel")) key->setVisible(false);
}

}  // namespace worlds
