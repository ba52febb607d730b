/*
 * The info pop-up: its one button closes it through the document's closeMenu.
 */
#include "shell/infoMenu.h"

namespace shell {

void infoMenu::init() {
    onMouseUp("noBut", &infoMenu::clickNo);
}

void infoMenu::clickNo() {
    if (auto doc = document()) doc->closeMenu();
    click();
}

}  // namespace shell
