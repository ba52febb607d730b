// What a game class needs to write little: stops as library data, frame scripts by frame number,
// creation with init(), the class name of its symbol, typed construction through the registry.
#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"

using namespace platform;

namespace {

class GameClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session::current().end();
        auto r = SymbolLibrary::current().loadText(R"({"symbols": {
            "bow": {"kind": "clip", "frames": 6, "stops": [4, 1]},
            "noise": {"kind": "clip", "frames": 5}
        }})",
                                                   "test");
        ASSERT_TRUE(r.ok) << r.error;
    }
    void TearDown() override { Session::current().end(); }
};

// The typed bundle of a class made through the registry.
struct NoiseArgs {
    int step = 0;
    std::string problem() const { return step > 0 ? "" : "no step"; }
};

// A symbol class as the idiom writes it.
class noiseMC : public MovieClip {
public:
    static constexpr const char* kSymbol = "noise";
    explicit noiseMC(int step = 1) : MovieClip(kSymbol), step(step) { onFrame(3, &noiseMC::frame3); }
    explicit noiseMC(const NoiseArgs& args) : noiseMC(args.step) {}
    void init() { initialised = self<noiseMC>() != nullptr; }
    void frame3() { ++jumps; }
    int step;
    int jumps = 0;
    bool initialised = false;
};

TEST_F(GameClassTest, StopsFromTheLibraryStopTheTimelineWhenEntered) {
    Runtime runtime;
    auto bow = std::make_shared<MovieClip>("bow");
    runtime.stage()->addChild(bow);
    runtime.run(3);
    EXPECT_EQ(bow->currentFrame(), 1);  // stopped on its first frame
    bow->play();
    runtime.run(10);
    EXPECT_EQ(bow->currentFrame(), 4);
    EXPECT_FALSE(bow->isPlaying());
    bow->gotoAndPlay(4);  // a jump to the frame it is on enters nothing, so nothing stops
    EXPECT_TRUE(bow->isPlaying());
    bow->gotoAndPlay(5);
    runtime.run(3);  // wraps to 1 and stops there
    EXPECT_EQ(bow->currentFrame(), 1);
}

TEST_F(GameClassTest, BadStopsAreRefusedByTheLibrary) {
    TraceCapture trace;
    EXPECT_FALSE(SymbolLibrary::current()
                     .loadText(R"({"symbols": {"x": {"kind": "clip", "frames": 2, "stops": [3]}}})", "t")
                     .ok);
    EXPECT_FALSE(
        SymbolLibrary::current().loadText(R"({"symbols": {"x": {"kind": "clip", "stops": 1}}})", "t").ok);
}

TEST_F(GameClassTest, FrameScriptsByNumberAndCreationWithInit) {
    Runtime runtime;
    ClassRegistry::current().registerClass<noiseMC>("noise");
    auto noise = std::dynamic_pointer_cast<noiseMC>(ClassRegistry::current().create("noise"));
    ASSERT_TRUE(noise);
    EXPECT_TRUE(noise->initialised);
    EXPECT_EQ(noise->className(), "noise");
    noise->gotoAndStop(3);
    EXPECT_EQ(noise->jumps, 1);
}

TEST_F(GameClassTest, TypedFactoryTakesItsBundleAndRefusesAnythingElse) {
    auto& registry = ClassRegistry::current();
    registry.registerWith<noiseMC, NoiseArgs>("noise");
    TraceCapture trace;
    auto made = std::dynamic_pointer_cast<noiseMC>(registry.createWith("noise", NoiseArgs{3}));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->initialised);
    EXPECT_EQ(made->step, 3);
    EXPECT_EQ(registry.createWith("noise", NoiseArgs{0}), nullptr);
    EXPECT_EQ(registry.create("noise", std::vector<Value>{Value(3)}), nullptr);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"noise not made: no step", "noise not made: wrong arguments"}));
}

TEST_F(GameClassTest, ACodeClassOfAMissingSymbolIsNamedLikeTheSymbol) {
    TraceCapture trace;
    MovieClip clip("absentSymbol");
    EXPECT_EQ(clip.className(), "absentSymbol");
    EXPECT_EQ(MovieClip().className(), "MovieClip");
}

}  // namespace
