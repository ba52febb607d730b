#pragma once
// Screen 9: shown when a world ends the game, with a main button and the shared link buttons.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class endMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "endMenu";

    endMenu(int level, const std::shared_ptr<Main>& main)
        : MenuScreen(kSymbol), levelNum(level), main_(main) {}
    void init();

    void clickMain();
    void openAbout();
    void openGame() {}

    int levelNum = -1;

private:
    std::weak_ptr<Main> main_;
};

}  // namespace shell
