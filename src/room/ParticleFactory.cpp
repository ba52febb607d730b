/*
 * Makes a particle for the host's world clip, either at a given point or under the finger, unless
 * too many live particles are already there. `countParticles` counts only particles not marked
 * dead.
 */
#include "room/ParticleFactory.h"

#include "platform/time/RandomSource.h"
#include "room/Nearest.h"
#include "room/ParticleType.h"

namespace room {

std::shared_ptr<particleMC> ParticleFactory::createParticle(const platform::Value& type, double x, double y,
                                                            bool, const std::string& action) {
    auto host = host_.lock();
    if (!host) return nullptr;
    auto* world = host->worldClip();
    // The cap counts the particles where they live: in the world clip.
    if (!world || countParticles(*world) > kMaxParticles) return nullptr;
    auto particle = particleMC::create(type, host_, action);
    // An x of -1 means the finger position, taken into the room box's coordinates by subtracting
    // the box's offset; `y` is not read then.
    if (x == -1) {
        auto* walls = host->roomBox();
        particle->setX(host->fingerX() - (walls ? walls->x() : 0));
        particle->setY(host->fingerY() - (walls ? walls->y() : 0));
    } else {
        particle->setX(x);
        particle->setY(y);
    }
    if (type.isNumber() && type.asNumber() == ParticleType::kMusicNotes) {
        // Music notes are scattered. For example, a random value of 0.3 moves x by 30 - 50 = -20,
        // and y moves down by the rounded random value times 40.
        particle->setX(particle->x() + nearest(platform::random() * 100) - 50);
        particle->setY(particle->y() + nearest(platform::random() * 40));
    }
    world->addChild(particle);
    return particle;
}

int ParticleFactory::countParticles(const platform::DisplayObjectContainer& world) {
    int count = 0;
    for (const auto& child : world.children())
        if (auto* particle = dynamic_cast<const particleMC*>(child.get()); particle && !particle->dead)
            ++count;
    return count;
}

}  // namespace room
