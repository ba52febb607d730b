/*
 * Tests the room's particles made through createParticle. It covers how a type number or symbol
 * name sets up the picture, alpha and scale, the motion each action string gives, how types keep
 * to their views, and that particles end with the game, the view or the engine. Random draws are
 * fixed with scriptRandom, and time runs through seconds() and frames().
 */
#include "RoomFxTestKit.h"
#include "room/particleMC.h"
#include "tween/Tween.h"

using room::particleMC;
using roomtest::RoomFxTest;

namespace {

class particleMCTest : public RoomFxTest {
protected:
    // Every particle made here starts at (100, 300) with the action "none" unless the case says
    // otherwise, and is made through the fixture's effects object.
    std::shared_ptr<particleMC> add(const platform::Value& type, const std::string& action = "none",
                                    double x = 100, double y = 300) {
        return fx->particles().createParticle(type, x, y, true, action);
    }
    // A particle only counts as gone when it is both marked dead and off its parent.
    bool gone(const std::shared_ptr<particleMC>& p) const { return p->dead && !p->parent(); }
    // Any tween on the particle counts as movement.
    bool moving(const std::shared_ptr<particleMC>& p) const { return !tween::Tween::getTweensOf(p).empty(); }
};

TEST_F(particleMCTest, FadeOutDoublesStartsHalfVisibleAndLeaves) {
    scriptRandom({0.5});
    auto p = add("particleRed", "fadeOut");
    EXPECT_EQ(p->scaleX(), 2);
    EXPECT_EQ(p->scaleY(), 2);
    EXPECT_EQ(p->alpha(), 0.5);
    EXPECT_EQ(p->nummer, 0);
    ASSERT_TRUE(p->pic);
    // With the random draw at 0.5, the fade-out particle is still visible at 7.4 s and gone by 7.6
    // s.
    seconds(7.4);
    EXPECT_GT(p->alpha(), 0);
    EXPECT_FALSE(gone(p));
    seconds(0.2);
    EXPECT_TRUE(gone(p));
}

TEST_F(particleMCTest, ImageByNameFluttersAndFadesStepByStep) {
    scriptRandom({0.5});
    auto p = add("particleRed");
    // Variant 0: steps of nearest(0.5 x 10) + 4 = 9 s, 0.2 less alpha each.
    seconds(9.05);
    EXPECT_NEAR(p->alpha(), 0.8, 0.01);
    seconds(9);
    EXPECT_NEAR(p->alpha(), 0.6, 0.01);
    // At 0.2 alpha per 9 s step, five steps empty it after 45 s, so 60 s more is enough.
    seconds(60);
    EXPECT_TRUE(gone(p));
}

TEST_F(particleMCTest, MissingClassesAreTracedAndStayStill) {
    // Type 13 is traced under a symbol name, type 8 under its number, and an unknown string under
    // itself. Each gives exactly one line and a particle with no picture that neither moves nor
    // dies.
    for (auto [type, line] :
         {std::pair<platform::Value, const char*>{13, "particlePaper  particle class not found"},
          {8, "8  particle class not found"},
          {"noSuchParticle", "noSuchParticle  particle class not found"}}) {
        trace->clear();
        auto p = add(type);
        ASSERT_TRUE(p);
        EXPECT_EQ(trace->lines(), std::vector<std::string>{line});
        EXPECT_EQ(p->numChildren(), 0);
        EXPECT_FALSE(p->hasPicture());
        EXPECT_FALSE(moving(p));
        seconds(1);
        EXPECT_FALSE(p->dead);
        EXPECT_EQ(p->x(), 100);
    }
}

TEST_F(particleMCTest, TableSetsUpTheChild) {
    // Each type sets its picture's offset: type 2 at -30 and type 0 at -10. Type 22 starts at half
    // alpha, and type 11 has a fixed x scale of 0.5 and a random y scale between 1 and 4.
    auto circle = add(2, "stay");
    EXPECT_EQ(circle->pic->x(), -30);
    EXPECT_EQ(circle->pic->y(), -30);
    auto fluff = add(0, "stay");
    EXPECT_EQ(fluff->pic->x(), -10);
    EXPECT_EQ(fluff->pic->y(), -10);
    auto smoke = add(22, "stay");
    EXPECT_EQ(smoke->alpha(), 0.5);
    EXPECT_EQ(smoke->pic->x(), 0);
    auto blood = add(11, "stay");
    EXPECT_EQ(blood->pic->scaleX(), 0.5);
    EXPECT_GE(blood->pic->scaleY(), 1);
    EXPECT_LT(blood->pic->scaleY(), 4);
    auto moth = add(4, "stay");
    // Type 4 gets no pic. Its only child is a motMC clip.
    EXPECT_EQ(moth->pic, nullptr);
    ASSERT_EQ(moth->numChildren(), 1);
    EXPECT_EQ(moth->getChildAt(0)->symbolName(), "motMC");
}

TEST_F(particleMCTest, SmokeRisesOnlyInItsViews) {
    host->view = 3;
    // Smoke made in view 3 is gone at once. In view 1 it lives and leaves one "smoke" line.
    auto early = add(5);
    EXPECT_TRUE(gone(early));
    host->view = 1;
    scriptRandom({0.5});
    auto p = add(5);
    EXPECT_EQ(countLines("smoke"), 1);
    // Steps of nearest(1.5) + 3 = 5 s.
    seconds(5.05);
    EXPECT_NEAR(p->alpha(), 0.8, 0.01);
    seconds(5);
    // Over the second step, alpha falls from 0.8 to 0.3.
    EXPECT_NEAR(p->alpha(), 0.3, 0.01);
    EXPECT_FALSE(gone(p));
    seconds(5);
    EXPECT_TRUE(gone(p)) << "removed at its fourth step";
    EXPECT_EQ(countLines("smoke"), 1);
}

TEST_F(particleMCTest, MothsAndFeathersKeepToTheirViews) {
    struct Case {
        int type;
        double view;
        bool lives;
    };
    // Moths (type 4) die in view 2 but live in views 1 and 11. Feathers (type 7) die in view 3 but
    // live in views 4 and 14. Every one is still alive at 0.1 s.
    const Case cases[] = {{4, 2, false}, {4, 1, true}, {4, 11, true},
                          {7, 3, false}, {7, 4, true}, {7, 14, true}};
    for (const auto& c : cases) {
        host->view = c.view;
        auto p = add(c.type);
        seconds(0.1);
        EXPECT_FALSE(gone(p));
        seconds(0.2);  // the burst is over
        EXPECT_EQ(!gone(p), c.lives) << c.type << " in view " << c.view;
    }
}

TEST_F(particleMCTest, MusicNotesStartSmallAndBrighten) {
    scriptRandom({0.5});
    auto p = add(14);
    // Type 14 starts at scale 0.1 and alpha 0.4. After 5.05 s it is near 0.75 scale and 0.5 alpha.
    EXPECT_EQ(p->scaleX(), 0.1);
    EXPECT_EQ(p->alpha(), 0.4);
    seconds(5.05);
    EXPECT_NEAR(p->alpha(), 0.5, 0.01);
    EXPECT_NEAR(p->scaleX(), 0.75, 0.01);
}

TEST_F(particleMCTest, BloodDropsByView) {
    scriptRandom({0.5});
    host->view = 42;
    // In view 42, blood drops to y 600 and is removed. In view 5, a drop made at (50, 20) is
    // turned 180 degrees and gone within 0.45 s. In view 3 it stops at y 345, 45 below its start,
    // flattens its picture to 1.5 by 0.1 and fades out by about 3.35 s.
    auto far = add(11);
    seconds(0.75);
    EXPECT_DOUBLE_EQ(far->y(), 600);
    EXPECT_TRUE(gone(far)) << "off the visible area after the drop";
    host->view = 5;
    auto flying = add(11, "none", 50, 20);
    EXPECT_DOUBLE_EQ(flying->rotation(), 180);
    seconds(0.45);
    EXPECT_TRUE(gone(flying));
    host->view = 3;
    auto floor = add(11);
    seconds(0.75);
    EXPECT_DOUBLE_EQ(floor->y(), 345);
    EXPECT_FALSE(gone(floor));
    EXPECT_DOUBLE_EQ(floor->pic->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(floor->pic->scaleY(), 0.1);
    seconds(2.6);
    EXPECT_TRUE(gone(floor)) << "faded out";
}

TEST_F(particleMCTest, OneShotMotions) {
    scriptRandom({0.5});
    struct Case {
        platform::Value type;
        const char* action;
        double seconds;  // when it is gone (0: never)
    };
    const Case cases[] = {
        {2, "none", 0.5},         // sonar
        {0, "drop", 0.5},         //
        {0, "damp", 6},           //
        {0, "swingToCenter", 6},  //
        {0, "fallOnFloor", 0},    // lies on the floor
        {0, "stay", 0},           // never moves
        {"particleBlack", "shade", 0},
        {0, "sparkle", 0},
    };
    for (const auto& c : cases) {
        auto p = add(c.type, c.action);
        SCOPED_TRACE(c.action);
        // A timed case must be alive 0.1 s before its time and gone 0.1 s after it. Any other case
        // must still be there after 20 s.
        if (c.seconds > 0) {
            seconds(c.seconds - 0.1);
            EXPECT_FALSE(gone(p));
            seconds(0.2);
            EXPECT_TRUE(gone(p));
        } else {
            seconds(20);
            EXPECT_FALSE(gone(p));
        }
    }
}

TEST_F(particleMCTest, SonarGrowsWhileFading) {
    auto p = add(2);
    // The sonar starts at scale 0. It is growing and partly faded by 0.25 s.
    EXPECT_EQ(p->scaleX(), 0);
    seconds(0.25);
    EXPECT_GT(p->scaleX(), 0);
    EXPECT_LT(p->alpha(), 1);
}

TEST_F(particleMCTest, FallOnFloorAndShadeEndStates) {
    scriptRandom({0.5});
    auto floor = add(0, "fallOnFloor");
    auto shade = add("particleBlack", "shade");
    EXPECT_EQ(shade->scaleX(), 2);
    EXPECT_EQ(shade->alpha(), 0.5);
    seconds(4.1);
    // After 4.1 s, the floor particle rests 20 below its start at a scale of 0.75. The shade keeps
    // its 0.5 alpha but still has a tween running.
    EXPECT_DOUBLE_EQ(floor->y(), 320);
    EXPECT_DOUBLE_EQ(floor->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(shade->alpha(), 0.5);
    EXPECT_TRUE(moving(shade));
}

TEST_F(particleMCTest, EndedGameRemovesEveryParticleAtItsNextStep) {
    scriptRandom({0.5});
    auto shade = add("particleBlack", "shade");
    auto sparkle = add(0, "sparkle");
    auto fluff = add(0);
    // Once the game is marked ended, each particle is removed at its next step, whatever its
    // action.
    host->ended = true;
    seconds(10);
    EXPECT_TRUE(gone(shade));
    EXPECT_TRUE(gone(sparkle));
    EXPECT_TRUE(gone(fluff));
}

TEST_F(particleMCTest, ParticlesOfAViewEndWithTheView) {
    std::vector<std::weak_ptr<particleMC>> made;
    // Each of the 100 builds makes three particles, then replaces the world and runs one frame.
    // The weak pointers let every particle expire once nothing holds it.
    for (int build = 0; build < 100; ++build) {
        made.push_back(add("particleBlack", "shade"));
        made.push_back(add(0));
        made.push_back(add(0, "fallOnFloor"));
        host->newWorld();
        frames(1);
    }
    // The tween engine forgets targets without tweens at its next purge (every 60th frame).
    frames(60);
    for (const auto& p : made) EXPECT_TRUE(p.expired()) << "no chain outlives its view";
}

TEST_F(particleMCTest, RemovedEngineEndsItsParticles) {
    auto p = add("particleBlack", "shade");
    // Taking the engine off the stage marks the particle dead at once and stops its tweens.
    runtime->stage()->removeChild(host->engine.get());
    EXPECT_TRUE(p->dead);
    EXPECT_FALSE(moving(p));
}

TEST_F(particleMCTest, StepsAfterTheEngineIsGoneReachNothing) {
    scriptRandom({0.5});
    std::weak_ptr<particleMC> p = add(0, "sparkle");
    // The stage keeps the engine clip; only the engine object goes.
    auto engine = host->engine;
    fx.reset();
    host.reset();
    seconds(1);
    EXPECT_TRUE(p.expired());
    // The engine clip still has 3 children a second after the engine object is gone.
    EXPECT_EQ(engine->numChildren(), 3);
}

}  // namespace
