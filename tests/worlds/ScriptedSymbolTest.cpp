// Library symbols whose timelines carry frame scripts: they stop, return to their start or restart
// at a random frame, and every one of them is made by its class name.
#include "WorldTestKit.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "worlds/SymbolScripts.h"

namespace worldtest {
namespace {

using ScriptedSymbolTest = WorldTest;
using platform::MovieClip;

// Builds the object through the current class registry and downcasts it to a MovieClip. The result
// is null when the registry returns nothing or something that is not a MovieClip, so callers check
// it with ASSERT_TRUE before use.
std::shared_ptr<MovieClip> make(const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(platform::ClassRegistry::current().createDisplayObject(name));
}

TEST_F(ScriptedSymbolTest, EveryScriptedSymbolIsMadeByNameFromItsLibrarySymbol) {
    // Pinning the table's size makes an added or dropped script entry fail here rather than go
    // untested by the loop below.
    EXPECT_EQ(worlds::symbolScripts().size(), 102u);
    for (const auto& symbol : worlds::symbolScripts()) {
        auto clip = make(symbol.name);
        ASSERT_TRUE(clip) << symbol.name;
        // The clip must report the very name it was asked for, so the registry cannot hand back a
        // different class under that name.
        EXPECT_EQ(clip->className(), symbol.name);
        // "motMC" is the one name let off the timeline check.
        if (symbol.name != "motMC") {
            EXPECT_TRUE(clip->timeline()) << symbol.name << " has a stand-in symbol";
        }
    }
}

TEST_F(ScriptedSymbolTest, AStopOnFrameOneHoldsAPlacedSymbolUntilCodeMovesIt) {
    auto clip = make("DolmTheBrok_clips::tand1_300");
    runtime->stage()->addChild(clip);
    // Five frames give a playing clip time to leave frame 1. Still being on frame 1 and not
    // playing shows that a script on frame 1 stopped it.
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ScriptedSymbolTest, ALaterStopPlaysOnceAndRests) {
    auto clip = make("DolmTheBrok_clips::strikje_131");
    runtime->stage()->addChild(clip);
    // Thirty frames run well past frame 10. Landing exactly on 10, rather than wherever a looping
    // timeline would be, shows a stop on that frame.
    frames(30);
    EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(ScriptedSymbolTest, TheFaceReturnsToItsStartAndStops) {
    auto clip = make("DolmTheBrok_clips::gezicht_245");
    runtime->stage()->addChild(clip);
    // Two frames in, the clip still rests on frame 1. The jump to frame 90 then plays toward the
    // end, and five frames later the clip is back on frame 1 and stopped.
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(90);
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

// The later worlds' parts rest until code moves them, whether by the library's stops or by frame
// scripts; those that play once go back to their first frame.
TEST_F(ScriptedSymbolTest, TheLaterWorldsPartsRestUntilCodeMovesThem) {
    // restFrame is the frame expected after the clip settles. playsOnceBackToStart asks for a
    // second check: a restart from frame 2 must play and end back on frame 1.
    struct Case {
        const char* name;
        int restFrame;
        bool playsOnceBackToStart;
    } cases[] = {
        {"wereld6_2::phoneLines", 1, false}, {"wereld6_2::jet", 1, false},
        {"wereld6_2::demonLines", 1, false}, {"wereld6_2::ringing", 40, false},
        {"wereld6_3::duckBody", 1, false},   {"wereld6_3::duckFeet", 1, false},
        {"wereld6_3::duckHead", 1, false},   {"wereld6_2::parrotBody", 1, true},
        {"wereld6_2::head", 1, true},        {"wereld6_2::teat", 1, true},
        {"wereld6_3::tankWater", 1, true},
    };
    for (const auto& c : cases) {
        auto clip = make(c.name);
        ASSERT_TRUE(clip) << c.name;
        runtime->stage()->addChild(clip);
        // Forty-five frames cover the latest rest frame in the table (ringing at 40), so every
        // case has settled by the check.
        frames(45);
        EXPECT_EQ(clip->currentFrame(), c.restFrame) << c.name;
        EXPECT_FALSE(clip->isPlaying()) << c.name;
        if (c.playsOnceBackToStart) {
            // The clip must still be playing five frames after the restart and be stopped on frame
            // 1 by thirty frames. So each one-shot run ends within that window.
            clip->gotoAndPlay(2);
            frames(5);
            EXPECT_TRUE(clip->isPlaying()) << c.name << " plays once";
            frames(25);
            EXPECT_EQ(clip->currentFrame(), 1) << c.name;
            EXPECT_FALSE(clip->isPlaying()) << c.name;
        }
        // Removing each clip leaves one case's clip on the stage at a time, so the next case's
        // frames tick only its own clip.
        runtime->stage()->removeChild(clip);
    }
}

TEST_F(ScriptedSymbolTest, RandomRestartFrames) {
    using K = worlds::FrameScript::Kind;
    // n is the frame count the script draws from, r the random draw and frame the restart frame
    // expected.
    struct Case {
        K kind;
        int n;
        double r;
        int frame;
    } cases[] = {
        {K::RandomNearest, 10, 0.0, 0},      {K::RandomNearest, 10, 0.04, 0}, {K::RandomNearest, 10, 0.05, 1},
        {K::RandomNearest, 200, 0.999, 200}, {K::RandomCeiling, 10, 0.0, 0},  {K::RandomCeiling, 10, 0.01, 1},
        {K::RandomCeiling, 13, 0.99, 13},
    };
    // The expectations match r*n rounded to nearest for RandomNearest (10*0.04=0.4 gives 0,
    // 10*0.05=0.5 gives 1, 200*0.999=199.8 gives 200). They match r*n rounded up for RandomCeiling
    // (10*0.01=0.1 gives 1, 13*0.99=12.87 gives 13).
    for (const auto& c : cases)
        EXPECT_EQ(worlds::ScriptedSymbol::restartFrame({1, c.kind, c.n}, c.r), c.frame) << c.n << " " << c.r;
}

TEST_F(ScriptedSymbolTest, ARestartOfZeroPlaysFromFrameOne) {
    // Feeding 0.0 as the only random value makes the clip's restart draw come out as frame 0. The
    // clip must then show frame 1 and keep playing rather than stop.
    platform::setRandomSequence({0.0});
    auto clip = make("DolmTheBrok_clips::hersens_bal_198");
    runtime->stage()->addChild(clip);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
}

}  // namespace
}  // namespace worldtest
