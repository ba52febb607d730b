// Paintings of the shared world objects: pieces hidden until hung, hung under the finger, snapped
// to their spots on a 50-point grid, stored in a world-state row, dragged one at a time.
#include "WorldTestKit.h"
#include "shell/WorldStateGrid.h"
#include "worlds/ObjectsClass.h"

namespace worldtest {
namespace {

using platform::MovieClipRef;
using platform::Value;

// kRow is the world-state row that holds the pieces: index n stores the hung position of piece n,
// and index 50 + n stores its spot. kNum is the number the painting is added under, and state(3,
// kNum) holds its frame.
constexpr int kRow = 40;
constexpr int kNum = 90;

class PaintingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        openLevel(1, 3);
        painting = addToWorld("testPainting", kNum);
        ASSERT_TRUE(painting);
        objects = world()->objectClass;
    }
    platform::DisplayObjectRef piece(int n) const {
        // Piece n is the child "papier<n>" of the painting.
        return painting->getChildByName("papier" + std::to_string(n));
    }
    Value stored(int index) const {
        return shell::WorldStateGrid(engine->worldInfoArray()).value(kRow, index);
    }
    void store(int index, double x, double y) {
        auto list = std::make_shared<platform::Array>();
        list->push(Value(x));
        list->push(Value(y));
        shell::WorldStateGrid(engine->worldInfoArray()).setValue(kRow, index, Value(list));
    }
    // Puts the finger on a point of the painting.
    void finger(double x, double y) {
        double sx = 0, sy = 0;
        // Converts painting-local coordinates to stage coordinates before setting the pointer.
        painting->localToGlobal(x, y, sx, sy);
        platform::Stage::setPointer(sx, sy);
    }
    // A value that is not an array reads as (-1, -1), so a missing or damaged entry never equals a
    // real position.
    static std::pair<double, double> pos(const Value& v) {
        auto list = v.asArray();
        return list ? std::pair{list->at(0).toNumber(), list->at(1).toNumber()} : std::pair{-1.0, -1.0};
    }

    MovieClipRef painting;
    std::shared_ptr<worlds::ObjectsClass> objects;
};

TEST_F(PaintingTest, LoadHidesThePiecesNotHungAndRecordsTheirSpots) {
    // Loading hides pieces 1 to 3 and leaves the fixed part "vast1" shown. It records each drawn
    // spot: piece 1 at (-100, -50) and piece 3 at (100, 50).
    objects->loadPainting(painting, kRow);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(piece(n)->visible()) << n;
    EXPECT_TRUE(painting->getChildByName("vast1")->visible());
    EXPECT_EQ(pos(stored(51)), std::pair(-100.0, -50.0));
    EXPECT_EQ(pos(stored(53)), std::pair(100.0, 50.0));
}

TEST_F(PaintingTest, LoadPutsHungPiecesBackKeepingADrawnAxisStoredAtZero) {
    store(2, 30, 0);
    store(3, 0, 70);
    objects->loadPainting(painting, kRow);
    EXPECT_FALSE(piece(1)->visible());
    EXPECT_TRUE(piece(2)->visible());
    EXPECT_EQ(piece(2)->x(), 30);
    EXPECT_EQ(piece(2)->y(), 0);
    // Piece 3 is stored at (0, 70): the 0 leaves its drawn x of 100 in place, while y takes the
    // stored 70.
    EXPECT_EQ(piece(3)->x(), 100) << "a hung piece stored at x 0 keeps its drawn x";
    EXPECT_EQ(piece(3)->y(), 70);
}

TEST_F(PaintingTest, ADamagedRowIsReadAsNothingHung) {
    // A string where a position array should be is read as not hung, and the spot is still
    // recorded.
    shell::WorldStateGrid(engine->worldInfoArray()).setValue(kRow, 1, Value("x"));
    objects->loadPainting(painting, kRow);
    EXPECT_FALSE(piece(1)->visible()) << "it can be hung again";
    EXPECT_EQ(pos(stored(51)), std::pair(-100.0, -50.0));
}

TEST_F(PaintingTest, PlaceHangsThePieceOfTheHeldItemUnderTheFinger) {
    objects->loadPainting(painting, kRow);
    clearSounds();
    finger(10, 20);
    // Here item 63 with 60 hangs piece 3 at the finger, raises it to the top of the painting's
    // children, plays woosh2 once and stores the position at once. Item 69 with 60 finds no piece
    // 9, so no sound is added.
    objects->placePainting(painting, 63, 60, kRow);
    EXPECT_TRUE(piece(3)->visible());
    EXPECT_NEAR(piece(3)->x(), 10, 1e-9);
    EXPECT_NEAR(piece(3)->y(), 20, 1e-9);
    EXPECT_EQ(painting->getChildIndex(piece(3)), painting->numChildren() - 1);
    EXPECT_EQ(played("woosh2"), 1);
    EXPECT_EQ(pos(stored(3)), std::pair(10.0, 20.0)) << "saved at once";
    EXPECT_EQ(painting->currentFrame(), 1);

    objects->placePainting(painting, 69, 60, kRow);
    EXPECT_EQ(played("woosh2"), 1) << "piece 9 is never placed";
}

TEST_F(PaintingTest, PiecesSnapOnAFiftyPointGridAndCompleteThePainting) {
    objects->loadPainting(painting, kRow);
    for (int n = 1; n <= 3; ++n) piece(n)->setVisible(true);
    piece(1)->setX(-76);  // spot -100: nearest(-1.52) = -2 = nearest(-2)
    piece(2)->setY(24);   // spot 0
    piece(3)->setX(124);  // spot 100
    piece(3)->setRotation(30);
    // Without snapping, the raw position is stored: piece 3 at (124, 50) sits off its spot (100,
    // 50), so the painting stays on frame 1.
    objects->savePainting(painting, kRow, false);
    EXPECT_EQ(painting->currentFrame(), 1) << "without snapping nothing is on its spot";
    EXPECT_EQ(pos(stored(3)), std::pair(124.0, 50.0));

    // With snapping, each axis is rounded on a 50-point grid: 124 / 50 = 2.48 rounds to 2, giving
    // 100; piece 2's y of 24 / 50 = 0.48 rounds to 0. Rotation is reset, and the painting moves to
    // frame 2, with that frame stored.
    objects->savePainting(painting, kRow, true);
    EXPECT_EQ(piece(1)->x(), -100);
    EXPECT_EQ(piece(3)->x(), 100);
    EXPECT_EQ(piece(3)->rotation(), 0);
    EXPECT_EQ(painting->currentFrame(), 2);
    EXPECT_EQ(state(3, kNum), 2) << "the finished frame is stored";
    EXPECT_EQ(pos(stored(3)), std::pair(100.0, 50.0));
}

TEST_F(PaintingTest, APieceJustAcrossAGridLineDoesNotSnap) {
    objects->loadPainting(painting, kRow);
    // The spot is moved to x 124. 126 / 50 = 2.52 rounds to 3 while 124 / 50 rounds to 2, so the
    // grid cells differ and the piece stays at 126.
    store(51, 124, -50);
    piece(1)->setVisible(true);
    piece(1)->setX(126);
    objects->savePainting(painting, kRow, true);
    EXPECT_EQ(piece(1)->x(), 126);
    EXPECT_EQ(painting->currentFrame(), 1) << "hidden pieces never count as on their spot";
}

TEST_F(PaintingTest, OnePieceIsDraggedAtATime) {
    objects->loadPainting(painting, kRow);
    piece(1)->setVisible(true);
    piece(2)->setVisible(true);
    finger(2, 3);
    // The press under the finger at (2, 3) picks piece 2: it becomes the world's drag object,
    // stores the finger offset negated in startX and startY, and is raised to the top.
    objects->setPainting(painting, kRow);
    EXPECT_EQ(world()->dragThing, piece(2));
    EXPECT_NEAR(piece(2)->get("startX").toNumber(), -2, 1e-9);
    EXPECT_NEAR(piece(2)->get("startY").toNumber(), -3, 1e-9);
    EXPECT_EQ(painting->getChildIndex(piece(2)), painting->numChildren() - 1);

    finger(-100, -50);
    // While piece 2 is dragged, a press over piece 1 leaves it dragging and writes no start point
    // on piece 1.
    objects->setPainting(painting, kRow);
    EXPECT_EQ(world()->dragThing, piece(2)) << "a press on another piece during a drag starts nothing";
    EXPECT_FALSE(piece(1)->get("startX").isNumber());
}

TEST_F(PaintingTest, AFinishedPaintingIgnoresEveryOperation) {
    // On frame 2, loading shows piece 1, a press starts no drag, and placing and saving write
    // nothing to index 1.
    painting->gotoAndStop(2);
    objects->loadPainting(painting, kRow);
    EXPECT_TRUE(piece(1)->visible());
    finger(-100, -50);
    objects->setPainting(painting, kRow);
    EXPECT_FALSE(world()->dragThing);
    objects->placePainting(painting, 61, 60, kRow);
    objects->savePainting(painting, kRow, true);
    EXPECT_FALSE(stored(1).asArray());
}

}  // namespace
}  // namespace worldtest
