#include "shell/infoMenu.h"

#include "shell/Main.h"

namespace shell {

std::shared_ptr<infoMenu> infoMenu::create() {
    auto menu = std::make_shared<infoMenu>();
    menu->onMouseUp("noBut", [raw = menu.get()](const platform::EventRef&) { raw->clickNo(); });
    return menu;
}

void infoMenu::clickNo() {
    if (auto* doc = document()) doc->closeMenu();
    click();
}

}  // namespace shell
