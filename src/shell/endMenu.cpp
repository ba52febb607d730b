#include "shell/endMenu.h"

#include "shell/Main.h"

namespace shell {

using Link = LinkButtons::Link;

void endMenu::init() {
    auto main = main_.lock();
    if (!main) return;
    removeStoreBox(main->onMobile());
    onMouseUp("continueBut", &endMenu::openGame);
    onMouseUp("aboutBut", &endMenu::openAbout);
    onMouseUp("mainBut", &endMenu::clickMain);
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
