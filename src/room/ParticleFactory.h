#pragma once
// The engine's particle factory (`createParticle`): one `particleMC` added to the current world
// clip, at a point of the world or at the finger. Requests are dropped while the world clip already
// holds more than 50 particles, and while no world is shown.

#include <memory>
#include <string>

#include "room/RoomFxHost.h"
#include "room/particleMC.h"

namespace room {

class ParticleFactory {
public:
    static constexpr int kMaxParticles = 50;

    explicit ParticleFactory(std::weak_ptr<RoomFxHost> host) : host_(std::move(host)) {}

    // x of -1: at the finger. `unread` is not read. Returns the particle, or null when none was made.
    std::shared_ptr<particleMC> createParticle(const platform::Value& type, double x = -1, double y = -1,
                                               bool unread = true, const std::string& action = "none");
    // The live particles of a world clip.
    static int countParticles(const platform::DisplayObjectContainer& world);

private:
    std::weak_ptr<RoomFxHost> host_;
};

}  // namespace room
