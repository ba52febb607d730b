/*
 * Checks that RandomInput turns a seed into a repeatable stream of per-frame commands whose
 * presses, releases and focus changes pair up. firstFrames gathers the commands of one seed over
 * its first frames, and same compares two commands field by field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/runtime/RandomInput.h"

using namespace platform;

namespace {

using Kind = InputCommand::Kind;

std::vector<InputCommand> firstFrames(std::uint64_t seed, int frames) {
    // Every stream is built with the same two call entries, so between two streams only the seed
    // differs.
    RandomInput input(seed, {{"openScreen", "0"}, {"saveToDisk"}});
    std::vector<InputCommand> all;
    for (int frame = 1; frame <= frames; ++frame)
        for (auto& c : input.commandsFor(frame)) all.push_back(c);
    return all;
}

bool same(const InputCommand& a, const InputCommand& b) {
    return a.frame == b.frame && a.kind == b.kind && a.x == b.x && a.y == b.y && a.words == b.words;
}

}  // namespace

TEST(RandomInputTest, OneSeedGivesOneStreamOfWellFormedGestures) {
    const auto first = firstFrames(11, 20000);
    const auto again = firstFrames(11, 20000);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(same(first[i], again[i])) << i;
    const auto other = firstFrames(12, 20000);
    // A different seed must differ in length or in some command; std::equal runs only when the
    // lengths match, so it never reads past other.
    EXPECT_FALSE(other.size() == first.size() && std::equal(first.begin(), first.end(), other.begin(), same));

    std::map<Kind, int> counts;
    // Focus starts true, so the first focus command must be Deactivate, and after that the two
    // kinds must alternate.
    bool pressed = false, focused = true;
    for (const auto& c : first) {
        ++counts[c.kind];
        switch (c.kind) {
            case Kind::Down:
                EXPECT_FALSE(pressed) << c.frame;
                pressed = true;
                break;
            case Kind::Move:
                EXPECT_TRUE(pressed) << c.frame;
                break;
            case Kind::Up:
                EXPECT_TRUE(pressed) << c.frame;
                pressed = false;
                break;
            case Kind::Tap:
            case Kind::Call:
                EXPECT_FALSE(pressed) << c.frame;
                break;
            case Kind::Activate:
            case Kind::Deactivate:
                // focused must be true exactly when this is a Deactivate, so a repeated Activate
                // or Deactivate fails here.
                EXPECT_EQ(focused, c.kind == Kind::Deactivate) << c.frame;
                focused = c.kind == Kind::Activate;
                break;
            default:
                ADD_FAILURE() << "unexpected command at frame " << c.frame;
        }
        // Positions may lie up to 20 outside 0..800 by 0..480; calls and focus changes carry no
        // position.
        if (c.kind != Kind::Call && c.kind != Kind::Activate && c.kind != Kind::Deactivate) {
            EXPECT_TRUE(c.x >= -20 && c.x <= 820 && c.y >= -20 && c.y <= 500) << c.x << "," << c.y;
        }
    }
    // Every kind of gesture shows up in a soak of this length.
    for (Kind kind :
         {Kind::Tap, Kind::Down, Kind::Move, Kind::Up, Kind::Call, Kind::Deactivate, Kind::Activate})
        EXPECT_GT(counts[kind], 0) << static_cast<int>(kind);
}
