#include "shell/ShellClasses.h"

#include "shell/Main.h"
#include "shell/infoMenu.h"
#include "shell/resetMenu.h"
#include "shell/rowerpreloader_19.h"
#include "shell/ruisLayerMC.h"
#include "shell/strikje_22.h"
#include "shell/strikje_23.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry) {
    registry.registerFactory(Main::kSymbol,
                             [](platform::Args) -> platform::ObjectRef { return Main::create(); });
    registry.registerFactory(resetMenu::kSymbol,
                             [](platform::Args) -> platform::ObjectRef { return resetMenu::create(); });
    registry.registerFactory(infoMenu::kSymbol,
                             [](platform::Args) -> platform::ObjectRef { return infoMenu::create(); });
    registry.registerClass<ruisLayerMC>(ruisLayerMC::kSymbol);
    registry.registerClass<DolmTheBrok_fla::rowerpreloader_19>(DolmTheBrok_fla::rowerpreloader_19::kSymbol);
    registry.registerClass<DolmTheBrok_fla::strikje_22>(DolmTheBrok_fla::strikje_22::kSymbol);
    registry.registerClass<DolmTheBrok_fla::strikje_23>(DolmTheBrok_fla::strikje_23::kSymbol);
}

}  // namespace shell
