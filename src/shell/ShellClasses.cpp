#include "shell/ShellClasses.h"

#include "shell/Main.h"
#include "shell/infoMenu.h"
#include "shell/resetMenu.h"
#include "shell/ruisLayerMC.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry) {
    registry.registerClass<Main>(Main::kSymbol);
    registry.registerClass<resetMenu>(resetMenu::kSymbol);
    registry.registerClass<infoMenu>(infoMenu::kSymbol);
    registry.registerClass<ruisLayerMC>(ruisLayerMC::kSymbol);
}

}  // namespace shell
