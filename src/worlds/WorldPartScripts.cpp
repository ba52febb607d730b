#include "worlds/WorldPartScripts.h"

#include "platform/value/Create.h"
#include "worlds/SymbolScripts.h"

namespace worlds {

namespace {

using K = FrameScript::Kind;

const std::vector<SymbolScripts>& partScripts() {
    // Stand-in parts that play once and go back to their first frame. Parts that only rest on a
    // frame stop there by the library's own stops.
    static const std::vector<SymbolScripts> kTable = {
        {"wereld6_2::parrotBody", {{1, K::Stop}, {12, K::BackToStart}}},
        {"wereld6_2::head", {{1, K::Stop}, {12, K::BackToStart}}},
        {"wereld6_2::teat", {{1, K::Stop}, {12, K::BackToStart}}},
        {"wereld6_3::tankWater", {{1, K::Stop}, {20, K::BackToStart}}},
    };
    return kTable;
}

}  // namespace

void registerWorldPartSymbols(platform::ClassRegistry& registry) {
    for (const auto& symbol : partScripts())
        registry.registerFactory(symbol.name, [&symbol](platform::Args) -> platform::ObjectRef {
            return platform::create<ScriptedSymbol>(symbol.name, symbol.scripts);
        });
}

}  // namespace worlds
