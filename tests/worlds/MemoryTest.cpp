// The memory game of view 13.
#include <map>

#include "PuzzleTestKit.h"

namespace worldtest {
namespace {

// Each test builds view 13 of level 1. Item 2 is the board, the cards are its parts c0 to c11, and
// a card's picture is the frame of its "object" sub-clip.
class MemoryTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        openLevel(1, 13);
        enter(13);
    }
    platform::MovieClipRef board() { return item(2); }
    platform::MovieClipRef card(int i) { return part(2, "c" + std::to_string(i)); }
    int picture(int i) { return card(i)->childPath<platform::MovieClip>("object")->currentFrame(); }
    void touch(int i) { release(2, card(i)); }
    // Counts the cards on frame 2, which the tests treat as face up; frame 1 is face down.
    int faceUp() {
        int n = 0;
        for (int i = 0; i < 12; ++i) n += card(i)->currentFrame() == 2 ? 1 : 0;
        return n;
    }
    // Deals, remembers where the pairs lie and waits until every card has turned face down.
    std::map<int, std::vector<int>> deal() {
        release(2);
        EXPECT_EQ(board()->currentFrame(), 2);
        std::map<int, std::vector<int>> pairs;
        // std::map keeps the pictures in ascending order, and each picture maps to its two card
        // indices.
        for (int i = 0; i < 12; ++i) pairs[picture(i)].push_back(i);
        // This is the same wait that DealsSixPairsFaceUpThenTurnsThemDown splits into 4 * 60 and 2
        // * 60 + 5 frames: the board moves from frame 2 to frame 3 with every card down.
        frames(6 * 60 + 5);
        EXPECT_EQ(board()->currentFrame(), 3);
        EXPECT_EQ(faceUp(), 0);
        return pairs;
    }
    // Touches both cards of one pair back to back, pair after pair, so no wrong pair is ever
    // formed.
    void solve(const std::map<int, std::vector<int>>& pairs) {
        for (const auto& [pic, cards] : pairs)
            for (int i : cards) touch(i);
    }
};

TEST_F(MemoryTest, DealsSixPairsFaceUpThenTurnsThemDown) {
    release(2);
    EXPECT_TRUE(played("electro"));
    EXPECT_EQ(board()->currentFrame(), 2);
    EXPECT_EQ(faceUp(), 12);
    std::map<int, int> counts;
    for (int i = 0; i < 12; ++i) ++counts[picture(i)];
    // Twelve cards in six pictures, each picture twice, drawn from pictures 1 to 8 of the first
    // set.
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [pic, n] : counts) {
        EXPECT_EQ(n, 2) << pic;
        EXPECT_GE(pic, 1);
        EXPECT_LE(pic, 8);
    }
    release(2);
    // A release while the cards show their faces does not deal again or turn any card.
    EXPECT_EQ(faceUp(), 12) << "touches while memorising are ignored";
    frames(4 * 60);
    EXPECT_EQ(board()->currentFrame(), 2);
    frames(2 * 60 + 5);
    EXPECT_EQ(board()->currentFrame(), 3);
    EXPECT_EQ(faceUp(), 0);
}

TEST_F(MemoryTest, SolvingOrdersTheWhiteDolmAndMovesToTheMachine) {
    solve(deal());
    EXPECT_EQ(board()->currentFrame(), 5);
    // After solving, the board is on frame 5 and the "overDolm" picture starts invisible. A
    // release before it has faded in leaves the view unchanged.
    auto picture = part(2, "overDolm");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->alpha(), 0);
    release(2);
    EXPECT_EQ(engine->currentPos(), 13) << "not collected before the picture has appeared";
    frames(7 * 60 + 10);
    EXPECT_GE(picture->alpha(), 1);
    release(2);
    // Collecting stores 4 in the board's state and writes 2 to cell 10 of view 3, the white order
    // that MachineTest's belt turns into a delivered dolm; settle() then reaches view 3.
    EXPECT_EQ(state(13, 1), 4) << "the brain shows the solved game";
    EXPECT_EQ(worldCell(3, 10), 2);
    settle();
    EXPECT_EQ(engine->currentPos(), 3);
}

TEST_F(MemoryTest, SecondPictureSetWithThePanelShifted) {
    // Frame 2 of item 5 in view 13 shifts the panel: pictures come from 9 upward, the solved board
    // is on frame 6, and the stored state is 7.
    engine->setOtherFrame(5, 2, 13);
    show(13);
    frames(30);
    auto pairs = deal();
    for (const auto& [pic, cards] : pairs) EXPECT_GE(pic, 9);
    solve(pairs);
    EXPECT_EQ(board()->currentFrame(), 6);
    frames(7 * 60 + 10);
    // Cell 10 of view 3 already holds 3, a delivered dolm, so the collection leaves it as it is.
    setCell(3, 10, 3);  // a dolm waits on the belt: the order is not overwritten
    release(2);
    EXPECT_EQ(state(13, 1), 7);
    EXPECT_EQ(worldCell(3, 10), 3);
    settle();
    EXPECT_EQ(engine->currentPos(), 3);
}

TEST_F(MemoryTest, BlackDolmOrderedWithThePanelShifted) {
    engine->setOtherFrame(5, 2, 13);
    show(13);
    frames(30);
    solve(deal());
    frames(7 * 60 + 10);
    release(2);
    // With the panel shifted, the order written is 12, the black order that
    // BeltDeliversTheBlackDolm starts from.
    EXPECT_EQ(worldCell(3, 10), 12);
}

TEST_F(MemoryTest, WrongPairLocksTheNextTouchResets) {
    auto pairs = deal();
    // a and b come from the first two map entries, so their pictures always differ and they make a
    // wrong pair.
    auto it = pairs.begin();
    const int a = it->second[0];
    const int b = (++it)->second[0];
    touch(a);
    EXPECT_TRUE(played("woosh3") || played("woosh4"));
    markSounds();
    touch(b);
    EXPECT_TRUE(played("error"));
    // A wrong pair sets the board's "locked" field and leaves both cards face up; the next touch
    // of any card plays electro and returns the board to frame 1 with every card down.
    EXPECT_TRUE(board()->get("locked").toBoolean());
    EXPECT_EQ(card(a)->currentFrame(), 2);
    EXPECT_EQ(card(b)->currentFrame(), 2);
    markSounds();
    touch(a);
    EXPECT_TRUE(played("electro"));
    EXPECT_EQ(board()->currentFrame(), 1);
    EXPECT_EQ(faceUp(), 0);
}

TEST_F(MemoryTest, AFaceUpCardDoesNotTurn) {
    auto pairs = deal();
    const int a = pairs.begin()->second[0];
    touch(a);
    markSounds();
    touch(a);
    // Touching a face-up card again plays nothing and does not lock the board.
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(board()->get("locked").toBoolean());
}

TEST_F(MemoryTest, ReturningTheFirstFlippedCardWhileTheOthersShowTheirFacesDoesNotWin) {
    release(2);
    int first = -1;
    // Steps one frame at a time until the board is on frame 3 and some card has turned down, for
    // at most 7 * 60 frames; `first` is the last such card seen in that frame.
    for (int f = 0; f < 7 * 60 && first < 0; ++f) {
        frames(1);
        if (board()->currentFrame() == 3)
            for (int i = 0; i < 12; ++i)
                if (card(i)->currentFrame() == 1) first = i;
    }
    ASSERT_GE(first, 0);
    ASSERT_EQ(faceUp(), 11) << "one card has turned, the others still show their faces";
    touch(first);
    EXPECT_EQ(faceUp(), 12);
    // Winning depends on the turned pairs, not on the face count: flipping the one card back shows
    // twelve faces, yet the board stays on frame 3, even 60 frames later.
    EXPECT_EQ(board()->currentFrame(), 3) << "twelve faces up, but only one card was turned";
    frames(60);
    EXPECT_EQ(board()->currentFrame(), 3);
}

TEST_F(MemoryTest, FlipsOfAnEarlierDealDoNotTouchTheNextOne) {
    release(2);
    // Play starts with the first flip; a wrong pair among the cards already down locks the board.
    std::vector<int> down;
    // Collects the cards already down, up to four, while the rest of the first deal still waits to
    // turn.
    for (int f = 0; f < 7 * 60 && down.size() < 4; ++f) {
        frames(1);
        down.clear();
        for (int i = 0; i < 12; ++i)
            if (card(i)->currentFrame() == 1) down.push_back(i);
    }
    ASSERT_GE(down.size(), 2u);
    int a = down[0], b = -1;
    for (int i : down)
        if (picture(i) != picture(a)) b = i;
    ASSERT_GE(b, 0);
    ASSERT_LT(faceUp(), 12);
    const int stillUp = faceUp();
    ASSERT_GT(stillUp, 0) << "some cards of the first deal are still waiting for their flip";
    touch(a);
    touch(b);
    ASSERT_TRUE(board()->get("locked").toBoolean());
    // Touching a after the lock resets the board; the release then deals again, and pending flips
    // of the old deal must not turn cards of the new one.
    touch(a);    // reset
    release(2);  // the next deal
    EXPECT_EQ(faceUp(), 12);
    frames(4 * 60);
    EXPECT_EQ(faceUp(), 12) << "the cards of this deal show their faces for five seconds";
    EXPECT_EQ(board()->currentFrame(), 2);
}

TEST_F(MemoryTest, LeavingTheViewStartsAgainFromIdle) {
    release(2);
    frames(60);
    // Going to view 4 one second into the deal and coming back 7 * 60 frames later gives an idle
    // board, frame 1, with no card up.
    show(4);
    frames(7 * 60);
    show(13);
    frames(30);
    EXPECT_EQ(board()->currentFrame(), 1);
    EXPECT_EQ(faceUp(), 0);
}

}  // namespace
}  // namespace worldtest
