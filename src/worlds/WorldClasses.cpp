#include "worlds/WorldClasses.h"

#include "worlds/SymbolScripts.h"
#include "worlds/WorldPartScripts.h"
#include "worlds/wereld6.h"
#include "worlds/wereld6_2.h"
#include "worlds/wereld6_3.h"

namespace worlds {

// The three worlds use plain class registration; the symbol tables are registered through
// factories, which pass each symbol its scripts.
void registerWorldClasses(platform::ClassRegistry& registry) {
    registry.registerClass<wereld6>(wereld6::kSymbol);
    registry.registerClass<wereld6_2>(wereld6_2::kSymbol);
    registry.registerClass<wereld6_3>(wereld6_3::kSymbol);
    registerScriptedSymbols(registry);
    registerWorldPartSymbols(registry);
}

}  // namespace worlds
