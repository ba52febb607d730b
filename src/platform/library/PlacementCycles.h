#pragma once
// Cycles of placements among clip symbols: a clip that places itself, directly or through other
// clips, would build copies of itself without end (and twice per level when placed twice). The
// symbol library refuses a file that closes such a cycle.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

struct PlacementCycle {
    // The clips of the cycle in placement order, the first repeated at the end: {"a", "b", "a"}.
    std::vector<std::string> symbols;
    // The placement of symbols[1] in symbols[0]'s children; symbols[0] is one of the added symbols.
    std::size_t placement = 0;
    // "a -> b -> a"
    std::string text() const;
};

// A cycle through at least one of `added`, or nothing. Names not among `added` are looked up with
// `known` (null when no such symbol). Every symbol and placement is visited at most once, so the
// time is linear in the size of the library; placing one symbol twice or reaching it along two
// ways is no cycle.
std::optional<PlacementCycle> findPlacementCycle(
    const std::vector<SymbolDef>& added, const std::function<const SymbolDef*(std::string_view)>& known);

}  // namespace platform
