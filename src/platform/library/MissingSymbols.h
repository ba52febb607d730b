#pragma once
// What a program cannot run without, checked against the library when it is read: the symbols it
// names, and every symbol that their timelines place, at any depth. A program lists its own needs;
// the library knows nothing of them.

#include <string>
#include <vector>

namespace platform {

// The missing ones, each once, in the order found (depth first from each required name in turn): a
// name of `required` that the library does not define ("brokSelect"), or a symbol that a needed
// timeline places and that is neither a library symbol nor a code class, with the first clip found
// placing it ("buttonMC (placed by preloaderMC)"). Empty when nothing is missing. Each symbol is
// visited once.
std::vector<std::string> missingSymbols(const std::vector<std::string>& required);

}  // namespace platform
