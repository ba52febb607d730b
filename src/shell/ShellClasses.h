#pragma once
// Binds the shell's code classes to their library symbols in the class registry, and names the
// symbols the shell cannot run without.

#include <string>
#include <vector>

#include "platform/library/ClassRegistry.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry);

// The library symbols the shell makes and cannot do without: the document, the black layer, the
// screens, the pop-ups and the menu button. What their timelines place is needed as well.
std::vector<std::string> requiredSymbols();

}  // namespace shell
