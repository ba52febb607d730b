#pragma once
// Screen 9: shown when a world ends the game, with a main button and the shared link buttons.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class endMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "endMenu";

    endMenu(int level, std::weak_ptr<Document> document, std::weak_ptr<const ScreenSettings> settings)
        : MenuScreen(kSymbol, std::move(document), std::move(settings)), levelNum(level) {}
    void init();

    void clickMain();
    void openAbout();
    void openGame() {}

    int levelNum = -1;
};

}  // namespace shell
