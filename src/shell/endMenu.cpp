#include "shell/endMenu.h"

#include "shell/Main.h"

namespace shell {

using Link = LinkButtons::Link;

std::shared_ptr<endMenu> endMenu::create(int level, const std::shared_ptr<Main>& main) {
    auto screen = std::make_shared<endMenu>();
    screen->construct(level, main);
    return screen;
}

void endMenu::construct(int level, const std::shared_ptr<Main>& main) {
    levelNum = level;
    removeStoreBox(main->onMobile());
    onMouseUp("continueBut", [this](const platform::EventRef&) { openGame(); });
    onMouseUp("aboutBut", [this](const platform::EventRef&) { openAbout(); });
    onMouseUp("mainBut", [this](const platform::EventRef&) { clickMain(); });
    wireOtherGames();
    wireLink("facebookButton", Link::Social1);
    wireLink("twitterButton", Link::Social2);
    wireStoreBoxes();
    // The family's first game wipes its save when it ends.
    if (main->gameID() <= 1) main->resetGame(true);
}

void endMenu::clickMain() {
    if (auto* doc = document()) doc->openScreen(Document::kStartScreen);
    click();
}

void endMenu::openAbout() {
    if (auto* doc = document()) LinkButtons::open(*doc, Link::EndAbout);
    click();
}

}  // namespace shell
