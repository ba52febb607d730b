#pragma once
// The library symbols whose timelines carry frame scripts, with their scripts.

#include <string>
#include <vector>

#include "platform/library/ClassRegistry.h"
#include "worlds/ScriptedSymbol.h"

namespace worlds {

struct SymbolScripts {
    std::string name;  // the class name the timelines and the code look up
    std::vector<FrameScript> scripts;
};

// Every scripted symbol: the game's own clips under "DolmTheBrok_clips::", the strip's frame copy
// and the moth particle under their plain names.
const std::vector<SymbolScripts>& symbolScripts();

// Registers a class for every scripted symbol.
void registerScriptedSymbols(platform::ClassRegistry& registry);

}  // namespace worlds
