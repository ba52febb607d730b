// The first world's side of the view build and of the frame step: story frames, tilt marks, the
// ceiling's turn, the machine, the steered piece and the speech bubble.
#include "GridCells.h"
#include "WorldTestKit.h"

namespace worldtest {
namespace {

using platform::MovieClip;
using platform::MovieClipRef;

// Each test starts on level 1 at view 3.
class WorldSetupTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        openLevel(1, 3);
    }
    // Stores a frame for an item of a view and (re)builds that view.
    void build(int view, std::initializer_list<std::pair<int, int>> frames = {}) {
        for (const auto& [item, frame] : frames)
            roomtest::grid::write(engine->setItemArray(), view, item, platform::Value(frame));
        show(view);
    }
    // Gives null when the child is absent or is not a `MovieClip`, because of the dynamic cast.
    MovieClipRef part(const MovieClipRef& clip, const char* name) const {
        return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(name));
    }
};

// On views 2, 3 and 1 the listed items take the story step as their frame, also step 3 on view 2,
// and save it. At story 0 a stored frame 1 stays 1.
TEST_F(WorldSetupTest, StoryFramesFollowTheStoryFromItsFirstStep) {
    struct Case {
        int view, story;
        std::vector<int> items;
    } cases[] = {{2, 5, {1, 2, 5}}, {2, 3, {1, 2, 5}}, {3, 4, {2}}, {1, 6, {4}}};
    for (const auto& c : cases) {
        setStory(c.story);
        build(c.view);
        for (int n : c.items) {
            EXPECT_EQ(item(n)->currentFrame(), c.story) << c.view << " " << n;
            EXPECT_EQ(state(c.view, n), c.story) << "saved";
        }
    }
    setStory(0);
    build(2, {{1, 1}});
    EXPECT_EQ(state(2, 1), 1) << "before the story begins no frame 0 is stored";
}

// At story 4 item 9 keeps its stored frame 1. At 10 it takes frame 10 and sits at (-37, -111).
TEST_F(WorldSetupTest, TheMovingPieceFollowsTheStoryOnlyInTheDarkEnding) {
    setStory(4);
    build(3, {{9, 1}});
    EXPECT_EQ(item(9)->currentFrame(), 1);
    setStory(10);
    build(3);
    EXPECT_EQ(item(9)->currentFrame(), 10);
    EXPECT_EQ(item(9)->x(), -37) << "a caught piece waits at the machine";
    EXPECT_EQ(item(9)->y(), -111);
}

// Views 5 to 8 turn items 1 and 2 by 0, 180, -90 and 90.
TEST_F(WorldSetupTest, TheCeilingTurnsWithTheWallItIsSeenFrom) {
    const double turn[] = {0, 180, -90, 90};
    for (int view = 5; view <= 8; ++view) {
        build(view);
        EXPECT_EQ(item(1)->rotation(), turn[view - 5]) << view;
        EXPECT_EQ(item(2)->rotation(), turn[view - 5]) << view;
    }
}

TEST_F(WorldSetupTest, TiltMarks) {
    build(1);
    auto mill = item(4);
    EXPECT_EQ(mill->get("turning1").toString(), "buiten");
    EXPECT_EQ(mill->get("turning2").toString(), "wieken");
    EXPECT_EQ(part(mill, "buiten")->get("turningX").toNumber(), 5);
    EXPECT_EQ(part(mill, "wieken")->get("turningX").toNumber(), 2);
    build(7);
    EXPECT_EQ(part(item(1), "buiten")->get("turningX").toNumber(), -3);
    EXPECT_EQ(part(item(1), "buiten")->get("turningY").toNumber(), -3);
    build(14);
    EXPECT_EQ(item(1)->get("turning2").toString(), "vrouw");
    EXPECT_FALSE(trace->contains("missing child"));
}

// Each `update` turns view 2's wheel by 0.2 at story 5, but not at story 3. At story 4 view 1's
// sails turn by 0.2 and view 3's item 2 by -0.4.
TEST_F(WorldSetupTest, WheelsAndSailsTurnFromStepFourToNine) {
    setStory(5);
    build(2);
    item(1)->setRotation(0);
    world()->update();
    EXPECT_NEAR(item(1)->rotation(), 0.2, 1e-9);
    setStory(3);
    build(2);
    world()->update();
    EXPECT_EQ(item(1)->rotation(), 0);

    setStory(4);
    build(1);
    auto sails = part(item(4), "wieken");
    world()->update();
    EXPECT_NEAR(sails->rotation(), 0.2, 1e-9);
    build(3);
    world()->update();
    EXPECT_NEAR(item(2)->rotation(), -0.4, 1e-9);
}

// At story 3 a fitted machine (frame 2) waits. At 4 it moves to frame 3 and saves that, with
// `lamp1` still on 1. The next update turns `wiel` to -2 and lights `lamp1`.
TEST_F(WorldSetupTest, TheFittedMachineStartsAtStepFourAndTurnsItsWheel) {
    setStory(3);
    build(3, {{8, 2}});
    world()->update();
    EXPECT_EQ(item(8)->currentFrame(), 2);
    setStory(4);
    world()->update();
    EXPECT_EQ(item(8)->currentFrame(), 3);
    EXPECT_EQ(state(3, 8), 3);
    EXPECT_EQ(part(item(8), "lamp1")->currentFrame(), 1) << "the step that starts it ends there";
    world()->update();
    EXPECT_EQ(part(item(8), "wiel")->rotation(), -2);
    EXPECT_EQ(part(item(8), "lamp1")->currentFrame(), 2);
}

// A piece at (-30, -120) is caught, going to frame 3 and saving it. The next update lights
// `lamp2`, and moving the piece to (150, -200) puts the lamp back to 1.
TEST_F(WorldSetupTest, TheSteeredPieceIsCaughtInItsTargetAndLightsTheLamp) {
    build(3, {{9, 2}});
    auto piece = item(9);
    piece->setX(-30);
    piece->setY(-120);
    world()->update();
    EXPECT_EQ(piece->currentFrame(), 3);
    EXPECT_EQ(state(3, 9), 3);
    world()->update();
    EXPECT_EQ(part(item(8), "lamp2")->currentFrame(), 2);
    piece->setX(150);
    piece->setY(-200);
    world()->update();
    EXPECT_EQ(part(item(8), "lamp2")->currentFrame(), 1);
}

TEST_F(WorldSetupTest, TheButtonsMoveThePieceAndTheTrackPushesItBack) {
    struct Case {
        int frame;
        double x, y, moveX, moveY;
        double endX, endY;
    } cases[] = {
        {1, 100, 0, 1, 0, 101, 0},      // steered right
        {1, 300, 0, 0, 0, 299, 0},      // beyond the right edge
        {1, 50, 80, 0, 0, 51, 79},      // the wall at x 50 below y 70, and up in the channel
        {1, 0, 330, 0, 0, 0, 329},      // below the bottom
        {2, 82, -150, 0, 0, 83, -150},  // the wall of the target's track
        {2, 200, 70, 0, -1, 200, 68},   // steered up, and pushed up below y 60
        {3, 0, -50, 0, 0, 0, -51},      // the track lifts a piece in its middle
    };
    // View 3 is rebuilt per case so item 9 starts fresh. `moveX` and `moveY` are set before
    // `update`, e.g. 100 plus `moveX` 1 gives 101.
    for (const auto& c : cases) {
        build(3, {{9, c.frame}});
        auto piece = item(9);
        piece->setX(c.x);
        piece->setY(c.y);
        piece->set("moveX", platform::Value(c.moveX));
        piece->set("moveY", platform::Value(c.moveY));
        world()->update();
        EXPECT_EQ(piece->x(), c.endX) << c.frame << " " << c.x << "," << c.y;
        EXPECT_EQ(piece->y(), c.endY) << c.frame << " " << c.x << "," << c.y;
    }
}

// A shaking piece (frame 6) stays within 1 of its start over 40 updates, and `tel` counts one per
// update.
TEST_F(WorldSetupTest, TheShakingPieceStaysNearItsPlace) {
    build(3, {{9, 6}});
    auto piece = item(9);
    const double start = piece->x();
    for (int i = 0; i < 40; ++i) {
        world()->update();
        EXPECT_GE(piece->x(), start - 1);
        EXPECT_LE(piece->x(), start + 1);
    }
    EXPECT_EQ(world()->tel, 40);
}

// `makePraat` sets frame 3 and starts at scale 0, and 60 frames open it fully with `vlak`
// unturned. A second call is ignored while the bubble is open. Closing shrinks it to 0 within 40
// frames without changing the frame.
TEST_F(WorldSetupTest, TheSpeechBubbleOpensAndClosesButKeepsItsFrame) {
    build(14);
    auto bed = item(1);
    auto bubble = part(bed, "praatWolk");
    ASSERT_TRUE(bubble);
    world()->makePraat(bed, 3);
    EXPECT_EQ(bubble->currentFrame(), 3);
    EXPECT_EQ(bubble->scaleX(), 0);
    frames(60);
    EXPECT_NEAR(bubble->scaleX(), 1, 1e-6);
    EXPECT_NEAR(bubble->scaleY(), 1, 1e-6);
    EXPECT_NEAR(part(bubble, "vlak")->rotation(), 0, 1e-6);

    world()->makePraat(bed, 2);
    EXPECT_EQ(bubble->currentFrame(), 3) << "an open bubble is not asked again";
    world()->closePraat(bed);
    frames(40);
    EXPECT_EQ(bubble->scaleX(), 0);
    EXPECT_EQ(bubble->scaleY(), 0);
    EXPECT_EQ(bubble->currentFrame(), 3);
}

// Item 2 of view 3 has no `praatWolk`, so its name is traced. A null clip and a close without a
// bubble have no checks, so these calls only have to return.
TEST_F(WorldSetupTest, ABubbleOrPartThatIsMissingIsNamedAndSkipped) {
    build(3);
    world()->makePraat(item(2), 2);
    EXPECT_TRUE(trace->contains("missing child \"praatWolk\""));
    world()->makePraat(nullptr, 2);
    world()->closePraat(item(2));
}

}  // namespace
}  // namespace worldtest
