#pragma once
// Screen 9: shown when a world ends the game, with a main button and the shared link buttons.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class endMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "endMenu";
    static std::shared_ptr<endMenu> create(int level, const std::shared_ptr<Main>& main);

    endMenu() : MenuScreen(kSymbol) {}
    std::string className() const override { return kSymbol; }

    void clickMain();
    void openAbout();
    void openGame() {}

    int levelNum = -1;

private:
    void construct(int level, const std::shared_ptr<Main>& main);
};

}  // namespace shell
