/*
 * The title screen. init wires continue, walkthrough, the link buttons and the store boxes, and
 * adds a menu button made in code at (25, 30). It also starts the background flicker: fadeAchter
 * tweens achter1 to a random alpha and calls itself again on completion. The loop runs until
 * remove kills the tween or removed_ is set.
 */
#include "shell/startMenu.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/time/RandomSource.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace shell {

using Link = LinkButtons::Link;

void startMenu::init() {
    auto doc = document();
    auto links = settings();
    if (!doc || !links) return;
    removeStoreBox(doc->onMobile());
    onMouseUp("continueBut", &startMenu::continueLevel);
    onMouseUp("walkBut", &startMenu::openWalkthrough);
    wireLink("quorvBut", Link::Quorv);
    wireLink("facebookButton", Link::Social1);
    wireLink("twitterButton", Link::Social2);
    wireLink("aboutBut", Link::About);
    wireStoreBoxes();
    wireOtherGames();
    fadeAchter();
    menuKnop = std::make_shared<platform::MovieClip>(kMenuButtonSymbol);
    menuKnop->setX(25);
    menuKnop->setY(30);
    addChild(menuKnop);
    onMouseUp(menuKnop, &startMenu::openMenu);
    if (links->PRASQGAMES())
        if (auto twitter = child("twitterButton")) twitter->setVisible(false);
    wireLink("prasqButton", Link::Prasq);
    wireLink("sulveringGames", Link::Sulvering);
    wireLink("otherBut", Link::Other);
}

void startMenu::continueLevel() {
    if (auto doc = document()) {
        const int game = doc->gameID();
        // Routing by gameID: 5 or 6 opens the world select and 2 to 4 open room 1. Game 1 opens
        // screen 1. Any other value opens nothing, but the click still sounds.
        if (game == 5 || game == 6)
            doc->openScreen(Document::kWorldSelect);
        else if (game >= 2)
            doc->openScreen(Document::kRoomScreen, 1);
        else if (game == 1)
            doc->openScreen(1);
    }
    click();
}

void startMenu::openWalkthrough() {
    platform::trace("walk");
    openLink(Link::Walk);
}

void startMenu::openMenu() {
    if (auto doc = document()) doc->openScreen(Document::kPauseScreen, -1);
    click();
}

void startMenu::fadeAchter() {
    auto background = child("achter1");
    // This check ends the loop once the screen is removed or achter1 is missing.
    if (removed_ || !background) return;
    // The alpha falls in [0.2, 0.9).
    const double alpha = platform::random() * 0.7 + 0.2;
    // ceil(random * 2) is 1 or 2, so each fade lasts 3 or 4 seconds (2 only if random returns
    // exactly 0).
    const double seconds = std::ceil(platform::random() * 2) + 2;
    tween::Tween::to(background, seconds,
                     {key::alpha(alpha), key::onComplete(connections_.guard(this, &startMenu::fadeAchter))});
}

void startMenu::remove() {
    // The flicker stops with the screen.
    if (auto background = child("achter1")) tween::Tween::killTweensOf(background);
    MenuScreen::remove();
}

}  // namespace shell
