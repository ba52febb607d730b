#pragma once
// The sound classes of the symbol library: class name -> definition. The library loader defines
// one entry per "sound" symbol; Sound::fromLibrary looks them up.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SoundDef {
    double lengthMs = 0;  // length of one play
    std::string file;     // optional audio file (not played: every sound is a generated placeholder)
};

class SoundLibrary {
public:
    static void define(const std::string& className, SoundDef def);
    static std::optional<SoundDef> find(std::string_view className);
    static bool has(std::string_view className) { return find(className).has_value(); }
    // Forgets every definition (tests, library reload).
    static void clear();
};

}  // namespace platform
