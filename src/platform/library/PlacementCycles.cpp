#include "platform/library/PlacementCycles.h"

#include <unordered_map>

namespace platform {

std::string PlacementCycle::text() const {
    // A long cycle is named by its start and its size.
    constexpr std::size_t kShown = 8;
    std::string out;
    for (std::size_t i = 0; i < symbols.size() && i < kShown; ++i) out += (i ? " -> " : "") + symbols[i];
    if (symbols.size() > kShown + 1) out += " -> ...";
    if (symbols.size() > kShown) out += " -> " + symbols.back();
    if (symbols.size() > kShown + 1) out += " (" + std::to_string(symbols.size() - 1) + " clips)";
    return out;
}

namespace {

enum class Mark { Open, Done };

struct Frame {
    const SymbolDef* symbol;
    std::size_t next = 0;  // the placement to follow next
};

}  // namespace

std::optional<PlacementCycle> findPlacementCycle(
    const std::vector<SymbolDef>& added, const std::function<const SymbolDef*(std::string_view)>& known) {
    std::unordered_map<std::string_view, const SymbolDef*> addedByName;
    addedByName.reserve(added.size());
    for (const auto& def : added) addedByName.emplace(def.name, &def);
    auto find = [&](std::string_view name) -> const SymbolDef* {
        auto it = addedByName.find(name);
        const SymbolDef* def = it != addedByName.end() ? it->second : (known ? known(name) : nullptr);
        return def && def->kind == SymbolKind::Clip ? def : nullptr;
    };

    std::unordered_map<const SymbolDef*, Mark> marks;
    std::vector<Frame> path;  // the clips being walked, each placed by the one before it
    for (const auto& start : added) {
        if (start.kind != SymbolKind::Clip || marks.count(&start)) continue;
        marks.emplace(&start, Mark::Open);
        path.push_back({&start});
        while (!path.empty()) {
            Frame& top = path.back();
            const auto& children = top.symbol->clip.children;
            if (top.next == children.size()) {
                marks[top.symbol] = Mark::Done;
                path.pop_back();
                continue;
            }
            const std::string& placed = children[top.next++].symbol;
            const SymbolDef* child = placed.empty() ? nullptr : find(placed);
            if (!child) continue;
            auto [mark, unseen] = marks.emplace(child, Mark::Open);
            if (unseen) {
                path.push_back({child});
                continue;
            }
            if (mark->second == Mark::Done) continue;
            // The child is open: it is on the path, and the path from it back to here is a cycle.
            std::size_t from = path.size() - 1;
            while (path[from].symbol != child) --from;
            // Start the cycle at a symbol of the added ones, so the message points into their file.
            std::size_t first = from;
            while (first < path.size() && !addedByName.count(path[first].symbol->name)) ++first;
            if (first == path.size()) first = from;
            PlacementCycle cycle;
            const std::size_t length = path.size() - from;
            for (std::size_t k = 0; k <= length; ++k)
                cycle.symbols.push_back(path[from + (first - from + k) % length].symbol->name);
            cycle.placement = path[first].next - 1;
            return cycle;
        }
    }
    return std::nullopt;
}

}  // namespace platform
