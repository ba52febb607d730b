#include "platform/sound/SoundLibrary.h"

#include <map>

namespace platform {

namespace {
std::map<std::string, SoundDef, std::less<>>& definitions() {
    static std::map<std::string, SoundDef, std::less<>> defs;
    return defs;
}
}  // namespace

void SoundLibrary::define(const std::string& className, SoundDef def) {
    definitions()[className] = std::move(def);
}

std::optional<SoundDef> SoundLibrary::find(std::string_view className) {
    auto& defs = definitions();
    auto it = defs.find(className);
    if (it == defs.end()) return std::nullopt;
    return it->second;
}

void SoundLibrary::clear() {
    definitions().clear();
}

}  // namespace platform
