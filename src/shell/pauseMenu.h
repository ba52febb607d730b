#pragma once
// Screen 3: the options screen with the music, sound and performance switches, continue and main
// buttons, the reset and info pop-ups and the shared link buttons. It writes the save to disk one
// second after it was built.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class pauseMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "pauseMenu";
    static constexpr double kSaveDelaySeconds = 1;

    pauseMenu(int level, std::weak_ptr<Document> document, std::weak_ptr<const ScreenSettings> settings)
        : MenuScreen(kSymbol, std::move(document), std::move(settings)), levelNum(level) {}
    void init();
    void remove() override;

    void continueLevel();
    void clickMain();
    void clickReset();
    void clickInfo();
    void openWalkthrough();
    void clickMusic(const platform::EventRef& event);
    void clickSound(const platform::EventRef& event);
    void togglePerformance(const platform::EventRef& event);
    void savingProgress();

    // The level to return to; -1 when opened from a menu screen.
    int levelNum = -1;
};

}  // namespace shell
