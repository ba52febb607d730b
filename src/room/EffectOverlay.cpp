/*
 * setOverLay writes the mode into the host and starts its input lock, playing a sound for modes 4
 * and 5. update reads the mode back from the host each frame. It undoes any shake, hides the layer
 * at mode 0, and otherwise zeroes the pictures the mode does not show. It then shakes or sets a
 * picture's alpha, and flickers the black picture, line and strokes. The host is held weakly, and
 * both entries return as soon as it is gone.
 */
#include "room/EffectOverlay.h"

#include "platform/time/RandomSource.h"
#include "room/Nearest.h"
#include "shell/Sounds.h"

namespace room {

using platform::random;

// Each call replaces the held clip; the returned reference is to the member, so it follows later
// replacements.
const platform::MovieClipRef& EffectOverlay::makeLayer() {
    overLayer_ = std::make_shared<platform::MovieClip>(kSymbol);
    return overLayer_;
}

void EffectOverlay::setOverLay(int mode, int ms) {
    auto host = host_.lock();
    if (!host) return;
    host->setOverlayMode(mode);
    host->startLock(ms, true);
    if (mode == 5) shell::Sounds::current().playSound("beachShort", 1);
    if (mode == 4) shell::Sounds::current().playSound("operaBack", 1);
}

void EffectOverlay::update() {
    auto host = host_.lock();
    if (!host) return;
    const int mode = host->overlayMode();
    // settle runs before the mode 0 return, so a shake offset is undone even on the frame that
    // hides the layer, or when no layer exists.
    if (mode != 1 && mode != 2) settle(*host);
    if (!overLayer_ || mode == 0) {
        if (overLayer_) overLayer_->setVisible(false);
        return;
    }
    overLayer_->setVisible(true);
    // Each mode first zeroes the pictures it does not show, leaving one: black for 1 and 2, white
    // for 3, forest for 4, beach for 5.
    switch (mode) {
        case 1:
        case 2:
            hidePictures({"forest", "white", "beach"});
            break;
        case 3:
            hidePictures({"black", "forest", "beach"});
            break;
        case 4:
            hidePictures({"black", "white", "beach"});
            break;
        case 5:
            hidePictures({"black", "white", "forest"});
            break;
        default:
            break;
    }
    switch (mode) {
        case 1:
            shake(*host, 6);
            break;
        case 2:
            shake(*host, 1);
            break;
        case 3:
            // Mode 3 returns before flicker, and so does any mode outside 1 to 5.
            setPictureAlpha("white", random());
            return;
        case 4:
            // Forest and beach take 0.5 plus half a draw as alpha.
            setPictureAlpha("forest", 0.5 + random() * 0.5);
            break;
        case 5:
            setPictureAlpha("beach", 0.5 + random() * 0.5);
            break;
        default:
            return;
    }
    flicker();
}

void EffectOverlay::hidePictures(std::initializer_list<const char*> names) const {
    for (const char* name : names)
        if (auto picture = overLayer_->child<platform::DisplayObject>(name)) picture->setAlpha(0);
}

void EffectOverlay::setPictureAlpha(const char* name, double alpha) const {
    if (auto picture = overLayer_->child<platform::DisplayObject>(name)) picture->setAlpha(alpha);
}

void EffectOverlay::shake(RoomFxHost& host, double amplitude) {
    auto& engine = host.engineClip();
    // The rest is taken only on the first shake of a run. Each frame then sets x and y to fresh
    // draws times amplitude, not offsets from the rest.
    if (!shakeRest_) shakeRest_.emplace(engine.x(), engine.y());
    // Both draws are taken before either is written, x first.
    const double x = random() * amplitude;
    const double y = random() * amplitude;
    engine.setX(x);
    engine.setY(y);
}

void EffectOverlay::settle(RoomFxHost& host) {
    if (!shakeRest_) return;
    host.engineClip().setX(shakeRest_->first);
    host.engineClip().setY(shakeRest_->second);
    // Clearing the rest lets the next shake record a fresh one.
    shakeRest_.reset();
}

void EffectOverlay::flicker() const {
    // The black picture's alpha is 0.08 times a draw.
    if (auto black = overLayer_->child<platform::DisplayObject>("black")) black->setAlpha(random() * 0.08);
    // The line and the strokes are parts every overlay symbol has; a symbol without them only
    // loses their flicker.
    if (auto line = overLayer_->child<platform::DisplayObject>("line")) {
        line->setX(nearest(random() * kStageWidth));
        const double alpha = random();
        // A draw above 0.6 hides the line; otherwise the draw is its alpha.
        line->setAlpha(alpha > 0.6 ? 0 : alpha);
    }
    platform::DisplayObjectRef strokes[3] = {overLayer_->child<platform::DisplayObject>("stroke1"),
                                             overLayer_->child<platform::DisplayObject>("stroke2"),
                                             overLayer_->child<platform::DisplayObject>("stroke3")};
    // One pass per property, in the order the flicker has always drawn its numbers.
    for (auto& stroke : strokes) {
        // Each draw is made before the null check, so a missing stroke does not change the numbers
        // the other strokes get.
        const double scale = random();
        if (stroke) stroke->setScaleX(scale), stroke->setScaleY(scale);
    }
    for (auto& stroke : strokes) {
        const double x = nearest(random() * kStageWidth);
        if (stroke) stroke->setX(x);
    }
    for (auto& stroke : strokes) {
        const double y = nearest(random() * kStageHeight);
        if (stroke) stroke->setY(y);
    }
    for (auto& stroke : strokes) {
        const double alpha = random();
        if (stroke) stroke->setAlpha(alpha);
    }
    for (auto& stroke : strokes) {
        const double rotation = nearest(random() * 360);
        if (stroke) stroke->setRotation(rotation);
    }
}

}  // namespace room
