/*
 * The end screen. init wires the continue, about and main buttons, the shared link buttons and the
 * store boxes, then wipes the save when the game is the family's first.
 */
#include "shell/endMenu.h"

namespace shell {

using Link = LinkButtons::Link;

void endMenu::init() {
    auto doc = document();
    if (!doc) return;
    removeStoreBox(doc->onMobile());
    onMouseUp("continueBut", &endMenu::openGame);
    onMouseUp("aboutBut", &endMenu::openAbout);
    onMouseUp("mainBut", &endMenu::clickMain);
    wireOtherGames();
    wireLink("facebookButton", Link::Social1);
    wireLink("twitterButton", Link::Social2);
    wireStoreBoxes();
    // The family's first game wipes its save when it ends.
    if (doc->gameID() <= 1) doc->resetGame(true);
}

void endMenu::clickMain() {
    if (auto doc = document()) doc->openScreen(Document::kStartScreen);
    click();
}

void endMenu::openAbout() {
    openLink(Link::EndAbout);
    click();
}

}  // namespace shell
