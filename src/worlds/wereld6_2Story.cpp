// The story scenes of the second world: the detective seen through the binoculars (view 53), the
// demon of the dark ending (view 42) and the glide of the search scenes (views 63 and 73).
#include "platform/core/Trace.h"
#include "room/WorldHost.h"
#include "shell/Document.h"
#include "shell/Sounds.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/wereld6_2.h"

namespace key = tween::key;

namespace worlds {

using platform::DisplayObject;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

// --- detective ---

void wereld6_2::makeJorv(const MovieClipRef& scene) {
    // The demon is hidden on every build, and the first click in clickJorv fades it in.
    if (auto demon = scene->child<DisplayObject>("demon")) demon->setAlpha(0);
}

void wereld6_2::clickJorv(const MovieClipRef& scene, int selected) {
    (void)selected;
    auto engine = this->engine();
    // Clicks are ignored while the scene's moving field is set, which covers the 5 seconds of the
    // rising below.
    if (!engine || clips::isSet(scene, "moving")) return;
    const int frame = scene->currentFrame();
    if (frame == 1) {
        auto demon = scene->requireChild<MovieClip>("demon");
        if (!demon) return;
        // The demon's alpha decides the click. At 0 it fades in over 3 seconds, at 1 it starts the
        // rising, and anywhere between, while a fade is still running, the click does nothing.
        if (demon->alpha() <= 0) {
            tween::Tween::to(demon, 3, {key::alpha(1)});
            playSound("scary1");
        } else if (demon->alpha() >= 1) {
            std::weak_ptr<MovieClip> weakScene = scene;
            // Only the left arm's tween clears the moving field, so the scene stays locked until
            // that arm is done.
            auto endDown = connections_.guard([weakScene] {
                if (auto s = weakScene.lock()) s->set("moving", Value(nullptr));
            });
            if (auto arm = demon->requireChild<DisplayObject>("armL"))
                tween::Tween::to(arm, 5, {key::rotation(90), key::onComplete(endDown)});
            if (auto arm = demon->requireChild<DisplayObject>("armR"))
                tween::Tween::to(arm, 5, {key::rotation(-90)});
            tween::Tween::to(demon, 5, {key::y(demon->y() - 10)});
            if (auto detective = scene->requireChild<DisplayObject>("jorv"))
                tween::Tween::to(detective, 5, {key::y(detective->y() - 80)});
            if (auto rain = scene->requireChild<DisplayObject>("rain")) {
                tween::Tween::to(rain, 5, {key::alpha(0.6)});
                tween::Tween::to(rain, 10, {key::rotation(40)});
            }
            scene->set("moving", Value(true));
            playSound("thunder");
            playSound("scary3");
            shell::Sounds::current().playMusic("brokSound", 1);
            // The rising also records story progress 4 and puts item 1 of view 43 on frame 3. Only
            // then does the scene move to frame 2, where a click goes to view 11.
            setStoryProgress(4);
            engine->setOtherFrame(1, 3, 43);
            engine->setFrame(scene, 2);
        }
    } else if (frame == 2) {
        engine->moveRoom(11);
    }
}

// --- demon ---

void wereld6_2::makeDemon(const MovieClipRef& demon) {
    (void)demon;
    auto background = item(2);
    if (!background) return;
    platform::trace("demon background?");
    background->setAlpha(0);
    // The background fades from 0 to 0.3 over 10 seconds, and Back easeOut overshoots a little
    // before settling.
    tween::Tween::to(background, 10, {key::alpha(0.3), key::ease(tween::Back::easeOut)});
}

void wereld6_2::clickDemon(const MovieClipRef& demon, int selected) {
    (void)selected;
    auto engine = this->engine();
    // Only frame 1 talks. Once the demon is on frame 2 the ending is under way and clicks do
    // nothing.
    if (!engine || demon->currentFrame() != 1) return;
    auto lines = demon->requireChild<MovieClip>("txt");
    if (!lines) return;
    // After the last line, the next click starts the ending. The demon goes to frame 2 and the
    // text fades, the inner body vanishes after 2 seconds, and the parrot flies 150 left and 800
    // up before endGame runs.
    if (lines->currentFrame() >= lines->totalFrames()) {
        demon->gotoAndStop(2);
        if (auto shown = demon->child<MovieClip>("txt")) tween::Tween::to(shown, 3, {key::alpha(0)});
        playSound("demon2");
        playSound("scary3");
        if (auto inner = demon->requireChild<DisplayObject>("binnen"))
            tween::Tween::to(inner, 0.3, {key::delay(2), key::alpha(0)});
        // The ending needs only the document: it still comes when the player has left this view
        // (the world is then removed), and does nothing once the document is gone.
        std::weak_ptr<shell::Document> weakDoc = document();
        auto endGame = [weakDoc] {
            auto doc = weakDoc.lock();
            if (!doc) return;
            doc->openScreen(shell::Document::kEndScreen);
            doc->resetGame();
        };
        if (auto parrot = demon->requireChild<DisplayObject>("orrick"))
            tween::Tween::to(parrot, 4,
                             {key::rotation(-40), key::x(parrot->x() - 150), key::y(parrot->y() - 800),
                              key::ease(tween::Back::easeIn), key::onComplete(endGame)});
        else
            endGame();
        return;
    }
    // Each other click hides the text, steps it to its next line and fades that line in. The
    // sounds then follow the new frame.
    lines->setAlpha(0);
    lines->nextFrame();
    tween::Tween::to(lines, 1, {key::alpha(1)});
    auto headOf = [&](const char* part) {
        if (auto head = demon->childPath<MovieClip>(std::string(part) + ".hoofd")) head->play();
    };
    auto redBurst = [&] { engine->createParticle(Value("particleRed"), 600, 600, true, "fadeOut"); };
    // Frame 1 is the text before the first click, so the first click reaches case 2. Even frames 2
    // to 10 speak a line. Odd frames 3 to 9 also make a head play and burst red particles at (600,
    // 600). Frames past 10 are silent.
    switch (lines->currentFrame()) {
        case 2:
            playSound("talkLeave");
            break;
        case 3:
            playSound("demon2");
            headOf("binnen");
            redBurst();
            break;
        case 4:
            playSound("talkBlood");
            break;
        case 5:
            playSound("parrot");
            headOf("orrick");
            redBurst();
            break;
        case 6:
            playSound("talkMemories");
            break;
        case 7:
            playSound("demon1");
            headOf("binnen");
            redBurst();
            break;
        case 8:
            playSound("talkBehind");
            break;
        case 9:
            playSound("scary2");
            playSound("demon2");
            headOf("binnen");
            redBurst();
            break;
        case 10:
            playSound("talkTouch");
            break;
        default:
            break;
    }
}

// --- search scenes ---

void wereld6_2::searchFor(const MovieClipRef& clip) {
    // The clip glides back to its place from 50 right and 60 up.
    tween::Tween::to(clip, 4, {key::x(clip->x()), key::y(clip->y()), key::ease(tween::Back::easeOut)});
    // The end point was read above, before this shift. A clip at (100, 200) starts at (150, 140)
    // and glides back to (100, 200).
    clip->setX(clip->x() + 50);
    clip->setY(clip->y() - 60);
}

}  // namespace worlds
