#pragma once
// The engine's particle table: a particle type number names a library class. Any other argument
// (typically a text) is itself the class name; a number outside the table is its decimal text.

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace room {

struct ParticleType {
    static constexpr int kFluff = 0;
    static constexpr int kBlackFluff = 1;
    static constexpr int kWhiteCircle = 2;
    static constexpr int kMusicNotes = 14;

    // The library class a type argument names.
    static std::string className(const platform::Value& type);
    // The two clips a particle can show; every other name is a library image.
    static bool isClip(std::string_view name) { return name == "motMC" || name == "particleMusic"; }
};

}  // namespace room
