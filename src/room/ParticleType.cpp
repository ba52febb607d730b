/*
 * Turns a particle type argument into a library class name through a fixed table of number-name
 * pairs, in which 5 and 22 share a name.
 */
#include "room/ParticleType.h"

#include <array>
#include <utility>

namespace room {

namespace {
constexpr std::array<std::pair<int, const char*>, 13> kTable{{
    {0, "particlePluisje"},
    {1, "particleZwartPluisje"},
    {2, "particleWhiteCircle"},
    {3, "particleFire"},
    {4, "motMC"},
    {5, "particleBlackSmoke"},
    {6, "particleWhiteSmoke"},
    {7, "particleVeertje"},
    {11, "particleBlood"},
    {13, "particlePaper"},
    {14, "particleMusic"},
    {21, "particleWijn"},
    {22, "particleBlackSmoke"},
}};
}  // namespace

std::string ParticleType::className(const platform::Value& type) {
    // Only numbers are looked up: an unlisted number such as 8, and any non-number, fall through
    // to toString.
    if (type.isNumber())
        for (const auto& [number, name] : kTable)
            if (type.asNumber() == number) return name;
    return type.toString();
}

}  // namespace room
