/*
 * The reset pop-up. Yes wipes the save through resetGame(true) and opens the start screen; No only
 * closes the pop-up.
 */
#include "shell/resetMenu.h"

namespace shell {

void resetMenu::init() {
    onMouseUp("yesBut", &resetMenu::clickYes);
    onMouseUp("noBut", &resetMenu::clickNo);
}

void resetMenu::clickYes() {
    if (auto doc = document()) {
        doc->resetGame(true);
        doc->openScreen(Document::kStartScreen);
    }
    click();
}

void resetMenu::clickNo() {
    if (auto doc = document()) doc->closeMenu();
    click();
}

}  // namespace shell
