#include "worlds/WorldClasses.h"

#include "worlds/SymbolScripts.h"
#include "worlds/wereld6.h"

namespace worlds {

void registerWorldClasses(platform::ClassRegistry& registry) {
    registry.registerClass<wereld6>(wereld6::kSymbol);
    registerScriptedSymbols(registry);
}

}  // namespace worlds
