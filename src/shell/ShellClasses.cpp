/*
 * Registers four of the shell's classes with the class registry under their symbols, and lists
 * nine symbols the shell needs. The two sets differ: startMenu, brokSelect, pauseMenu and endMenu
 * are required but not registered here, and ruisLayerMC is registered but not required.
 */
#include "shell/ShellClasses.h"

#include "shell/Main.h"
#include "shell/brokSelect.h"
#include "shell/endMenu.h"
#include "shell/infoMenu.h"
#include "shell/pauseMenu.h"
#include "shell/resetMenu.h"
#include "shell/ruisLayerMC.h"
#include "shell/startMenu.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry) {
    registry.registerClass<Main>(Main::kSymbol);
    registry.registerClass<resetMenu>(resetMenu::kSymbol);
    registry.registerClass<infoMenu>(infoMenu::kSymbol);
    registry.registerClass<ruisLayerMC>(ruisLayerMC::kSymbol);
}

// The black layer and the menu button are symbols only; no class is bound to either here.
std::vector<std::string> requiredSymbols() {
    return {Main::kSymbol,       Main::kBlackScreenSymbol, startMenu::kSymbol,
            brokSelect::kSymbol, pauseMenu::kSymbol,       endMenu::kSymbol,
            resetMenu::kSymbol,  infoMenu::kSymbol,        MenuScreen::kMenuButtonSymbol};
}

}  // namespace shell
