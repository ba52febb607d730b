#include "platform/library/MissingSymbols.h"

#include <set>
#include <utility>

#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {

std::vector<std::string> missingSymbols(const std::vector<std::string>& required) {
    const SymbolLibrary& library = SymbolLibrary::current();
    const ClassRegistry& registry = ClassRegistry::current();
    std::vector<std::string> missing;
    std::set<std::string, std::less<>> seen;
    // Depth first, as the clips are built: a clip's children before its next sibling.
    std::vector<std::pair<SymbolDefRef, std::size_t>> path;
    for (const auto& name : required) {
        if (!seen.insert(name).second) continue;
        // The program names these as symbols: a code class alone does not draw them.
        auto def = library.find(name);
        if (!def) {
            missing.push_back(name);
            continue;
        }
        path.emplace_back(std::move(def), 0);
        while (!path.empty()) {
            auto& [clip, next] = path.back();
            if (clip->kind != SymbolKind::Clip || next == clip->clip.children.size()) {
                path.pop_back();
                continue;
            }
            const std::string& placed = clip->clip.children[next++].symbol;
            if (placed.empty() || !seen.insert(placed).second) continue;
            if (auto child = library.find(placed))
                path.emplace_back(std::move(child), 0);
            else if (!registry.hasDefinition(placed))
                missing.push_back(placed + " (placed by " + clip->name + ")");
        }
    }
    return missing;
}

}  // namespace platform
