/*
 * Checks how LinkAddresses picks link texts from a ShellSettings table, given a game row and a
 * platform code. The rate link reads column 2 of the game's urlArray row for codes 2 and -2 and
 * column 1 for 1 and -1. Any other code falls back to socialArray entry 0. An index outside the
 * tables yields std::nullopt instead of a link. The PRASQGAMES and SULVERINGGAMES flags swap some
 * pages for their own, and otherButtonDigit reads a button name's single trailing digit.
 */
#include <gtest/gtest.h>

#include "shell/LinkAddresses.h"

using shell::LinkAddresses;
using shell::ShellSettings;

namespace {
// Built once and shared by every test that only reads the defaults; the test that changes flags
// works on its own copy.
const ShellSettings& tables() {
    static const ShellSettings s = ShellSettings::defaults();
    return s;
}
}  // namespace

TEST(LinkAddressesTest, RateLinkFollowsThePlatformCode) {
    const auto& s = tables();
    struct Case {
        int onMobile;
        std::string expected;
    } cases[] = {{2, s.urlArray[6][2]},  {-2, s.urlArray[6][2]}, {1, s.urlArray[6][1]},
                 {-1, s.urlArray[6][1]}, {0, s.socialArray[0]},  {7, s.socialArray[0]}};
    // The sign of the code is ignored, so -2 gives the same link as 2. Codes 0 and 7 both fall
    // back to socialArray[0].
    for (auto& c : cases) EXPECT_EQ(LinkAddresses(s, 6, c.onMobile).rate(), c.expected) << c.onMobile;
}

TEST(LinkAddressesTest, GameLinksReadTheGamesRow) {
    const auto& s = tables();
    LinkAddresses links(s, 6, 2);
    // With code 2, social3 and social4 read columns 2 and 1 of row 6 and walk reads column 3. The
    // other links come from socialArray, and quorv and about share its entry 0.
    EXPECT_EQ(links.social3(), s.urlArray[6][2]);
    EXPECT_EQ(links.social4(), s.urlArray[6][1]);
    EXPECT_EQ(links.walk(), s.urlArray[6][3]);
    EXPECT_EQ(links.social1(), s.socialArray[1]);
    EXPECT_EQ(links.social2(), s.socialArray[2]);
    EXPECT_EQ(links.quorv(), s.socialArray[0]);
    EXPECT_EQ(links.about(), s.socialArray[0]);
}

TEST(LinkAddressesTest, IndexesOutsideTheTablesOpenNothing) {
    const auto& s = tables();
    // Game 7 has no row, so every row-based link is empty.
    EXPECT_EQ(LinkAddresses(s, 7, 2).rate(), std::nullopt);
    EXPECT_EQ(LinkAddresses(s, 7, 2).walk(), std::nullopt);
    EXPECT_EQ(LinkAddresses(s, -3, 1).social4(), std::nullopt);
    // Platform codes -1 and 4 give no other-game link, even though -1 still gives a rate link.
    EXPECT_EQ(LinkAddresses(s, 6, -1).otherGame(3), std::nullopt);
    EXPECT_EQ(LinkAddresses(s, 6, 4).otherGame(3), std::nullopt);
    EXPECT_EQ(LinkAddresses(s, 6, 2).otherGame(9), std::nullopt);
    // otherGame reads the row of the game it is given (row 3 here), not the running game's row 6.
    EXPECT_EQ(LinkAddresses(s, 6, 2).otherGame(3), s.urlArray[3][2]);
}

TEST(LinkAddressesTest, PortalFlagsReplaceTheirPages) {
    ShellSettings s = ShellSettings::defaults();
    s.PRASQGAMES = true;
    LinkAddresses prasq(s, 6, 2);
    EXPECT_EQ(prasq.social1(), s.prasqSocial1);
    EXPECT_EQ(prasq.about(), s.prasqMoreGames);
    EXPECT_EQ(prasq.otherGame(1), s.prasqGame1);
    EXPECT_EQ(prasq.otherGame(2), s.prasqGame2);
    // The PRASQGAMES flag replaces only other games 1 and 2; game 3 still comes from urlArray.
    EXPECT_EQ(prasq.otherGame(3), s.urlArray[3][2]);
    // The first flag is cleared so that only the second one decides the links below.
    s.PRASQGAMES = false;
    s.SULVERINGGAMES = true;
    LinkAddresses sulvering(s, 6, 2);
    EXPECT_EQ(sulvering.quorv(), std::nullopt);
    EXPECT_EQ(sulvering.about(), s.sulveringHome);
}

TEST(LinkAddressesTest, OtherButtonDigit) {
    EXPECT_EQ(LinkAddresses::otherButtonDigit("otherBut3"), 3);
    EXPECT_EQ(LinkAddresses::otherButtonDigit("otherBut0"), 0);
    // A missing digit and a two-digit suffix both give 0, the same result as "otherBut0".
    EXPECT_EQ(LinkAddresses::otherButtonDigit("otherBut"), 0);
    EXPECT_EQ(LinkAddresses::otherButtonDigit("otherBut12"), 0);
}
