/*
 * Keeps the sound class definitions in a map stored in the current session's library tier, so
 * define, find and clear act on whichever session is current at the call.
 */
#include "platform/sound/SoundLibrary.h"

#include <map>

#include "platform/core/Session.h"

namespace platform {

namespace {
struct SoundDefinitions {
    static constexpr SessionTier kSessionTier = SessionTier::Library;
    std::map<std::string, SoundDef, std::less<>> defs;
};
std::map<std::string, SoundDef, std::less<>>& definitions() {
    return Session::current().part<SoundDefinitions>().defs;
}
}  // namespace

void SoundLibrary::define(const std::string& className, SoundDef def) {
    // Defining a class name again replaces its earlier definition.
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
