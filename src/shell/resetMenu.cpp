#include "shell/resetMenu.h"

#include "shell/Main.h"

namespace shell {

std::shared_ptr<resetMenu> resetMenu::create() {
    auto menu = std::make_shared<resetMenu>();
    menu->onMouseUp("yesBut", [raw = menu.get()](const platform::EventRef&) { raw->clickYes(); });
    menu->onMouseUp("noBut", [raw = menu.get()](const platform::EventRef&) { raw->clickNo(); });
    return menu;
}

void resetMenu::clickYes() {
    if (auto* doc = document()) {
        doc->resetGame(true);
        doc->openScreen(Document::kStartScreen);
    }
    click();
}

void resetMenu::clickNo() {
    if (auto* doc = document()) doc->closeMenu();
    click();
}

}  // namespace shell
