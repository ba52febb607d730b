#include "shell/infoMenu.h"

#include "shell/Main.h"

namespace shell {

void infoMenu::init() {
    onMouseUp("noBut", &infoMenu::clickNo);
}

void infoMenu::clickNo() {
    if (auto* doc = document()) doc->closeMenu();
    click();
}

}  // namespace shell
