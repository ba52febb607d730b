/*
 * Checks ParticleFactory::createParticle through RoomFx. With no world it returns null and traces
 * nothing. The cap counts only particles in the world, not other children of the room box. A
 * position of -1 places the particle at the finger point in room-box coordinates, and kind 14
 * scatters it near that point.
 */
#include "RoomFxTestKit.h"
#include "room/ParticleFactory.h"

using roomtest::RoomFxTest;
using ParticleFactoryTest = RoomFxTest;

TEST_F(ParticleFactoryTest, WithoutAWorldNothingIsMade) {
    // The world is detached and the host's pointer is cleared, so the factory sees no world at
    // all.
    host->world->parent()->removeChild(host->world.get());
    host->world = nullptr;
    EXPECT_EQ(fx->particles().createParticle(0), nullptr);
    EXPECT_EQ(fx->particles().createParticle(2, 10, 10), nullptr);
    EXPECT_TRUE(trace->lines().empty());
}

TEST_F(ParticleFactoryTest, CapCountsTheParticlesInTheWorld) {
    // Children of the room box do not count; particles of the world do.
    for (int i = 0; i < 60; ++i) host->walls->addChild(std::make_shared<platform::MovieClip>());
    for (int i = 0; i < 60; ++i) fx->particles().createParticle(0, 10, 10, true, "stay");
    EXPECT_EQ(room::ParticleFactory::countParticles(*host->world), 51);
    EXPECT_EQ(fx->particles().createParticle(0, 10, 10, true, "stay"), nullptr);
}

TEST_F(ParticleFactoryTest, PlacesAtTheFingerInRoomBoxCoordinates) {
    host->fingerPointX = 300;
    host->fingerPointY = 200;
    host->walls->setX(105);
    auto p = fx->particles().createParticle(0, -1, -1, true, "stay");
    // x is the finger's x less the box's x (300 - 105), and y is the finger's y less the rest y.
    EXPECT_EQ(p->x(), 300 - 105);
    EXPECT_EQ(p->y(), 200 - host->restY);
    EXPECT_EQ(p->parent(), host->world.get());
}

TEST_F(ParticleFactoryTest, MusicNotesStartNearTheFinger) {
    host->fingerPointX = 300;
    host->fingerPointY = 200;
    // Repeated 40 times so that the random offsets cover their range: x within 50 either side of
    // the finger, and y from the finger to 40 below it.
    for (int i = 0; i < 40; ++i) {
        auto p = fx->particles().createParticle(14, -1, -1, true, "stay");
        EXPECT_GE(p->x(), 300 - host->restX - 50);
        EXPECT_LE(p->x(), 300 - host->restX + 50);
        EXPECT_GE(p->y(), 200 - host->restY);
        EXPECT_LE(p->y(), 200 - host->restY + 40);
        p->remove();
    }
}
