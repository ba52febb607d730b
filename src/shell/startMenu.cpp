#include "shell/startMenu.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/time/RandomSource.h"
#include "shell/Main.h"
#include "tween/Tween.h"

namespace shell {

using Link = LinkButtons::Link;

std::shared_ptr<startMenu> startMenu::create(int level, const std::shared_ptr<Main>& main) {
    auto screen = std::make_shared<startMenu>();
    screen->construct(level, main);
    return screen;
}

void startMenu::construct(int level, const std::shared_ptr<Main>& main) {
    levelNum = level;
    main_ = main;
    removeStoreBox(main->onMobile());
    onMouseUp("continueBut", [this](const platform::EventRef&) { continueLevel(); });
    onMouseUp("walkBut", [this](const platform::EventRef&) {
        platform::trace("walk");
        if (auto* doc = document()) LinkButtons::open(*doc, Link::Walk);
    });
    wireLink("quorvBut", Link::Quorv);
    wireLink("facebookButton", Link::Social1);
    wireLink("twitterButton", Link::Social2);
    wireLink("aboutBut", Link::About);
    wireStoreBoxes();
    wireOtherGames();
    fadeAchter();
    menuKnop = std::make_shared<platform::MovieClip>("menuKnopMC");
    menuKnop->setX(25);
    menuKnop->setY(30);
    addChild(menuKnop);
    onMouseUp(menuKnop, [this](const platform::EventRef&) { openMenu(); });
    if (main->settings().PRASQGAMES)
        if (auto twitter = getChildByName("twitterButton")) twitter->setVisible(false);
    wireLink("prasqButton", Link::Prasq);
    wireLink("sulveringGames", Link::Sulvering);
    wireLink("otherBut", Link::Other);
}

void startMenu::continueLevel() {
    if (auto* doc = document()) {
        const int game = doc->gameID();
        if (game == 5 || game == 6)
            doc->openScreen(Document::kWorldSelect);
        else if (game >= 2)
            doc->openScreen(Document::kRoomScreen, 1);
        else if (game == 1)
            doc->openScreen(1);
    }
    click();
}

void startMenu::openMenu() {
    if (auto* doc = document()) doc->openScreen(Document::kPauseScreen, -1);
    click();
}

void startMenu::fadeAchter() {
    auto background = getChildByName("achter1");
    if (removed_ || !background) return;
    const double alpha = platform::random() * 0.7 + 0.2;
    const double seconds = std::ceil(platform::random() * 2) + 2;
    std::weak_ptr<startMenu> weak = self<startMenu>();
    tween::Tween::to(background, seconds, {{"alpha", alpha}, {"onComplete", [weak] {
                                                                  if (auto screen = weak.lock())
                                                                      screen->fadeAchter();
                                                              }}});
}

void startMenu::remove() {
    // The flicker stops with the screen.
    if (auto background = getChildByName("achter1")) tween::Tween::killTweensOf(background);
    MenuScreen::remove();
}

}  // namespace shell
