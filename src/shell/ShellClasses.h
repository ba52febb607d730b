#pragma once
// Binds the shell's code classes to their library symbols in the class registry.

#include "platform/library/ClassRegistry.h"

namespace shell {

void registerShellClasses(platform::ClassRegistry& registry);

}  // namespace shell
