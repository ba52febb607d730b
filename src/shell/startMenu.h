#pragma once
// Screen 0: the title screen. Continue leads into the game (the world select in this episode), the
// circular menu button to the pause screen; link buttons open the studio's and the stores' pages.
// Its background layer flickers for as long as the screen is shown.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class startMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "startMenu";

    startMenu(int level, std::weak_ptr<Document> document, std::weak_ptr<const ScreenSettings> settings)
        : MenuScreen(kSymbol, std::move(document), std::move(settings)), levelNum(level) {}
    void init();
    void remove() override;

    void continueLevel();
    void openMenu();
    void openWalkthrough();
    void fadeAchter();

    int levelNum = -1;
    platform::MovieClipRef menuKnop;
};

}  // namespace shell
