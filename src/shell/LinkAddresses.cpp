/*
 * Maps each link button to an optional address: store and walkthrough pages come from the per-game
 * table by column, the others from settings fields chosen by the build flags. Every result passes
 * through nonEmpty, so an empty setting gives no address instead of an empty link.
 */
#include "shell/LinkAddresses.h"

namespace shell {

LinkAddresses::Address LinkAddresses::nonEmpty(const std::string& address) {
    if (address.empty()) return std::nullopt;
    return address;
}

// Column must be 0 to 3; a column of 4, a negative game or a game past the table's end gives
// nullopt instead of reading out of range.
LinkAddresses::Address LinkAddresses::url(int game, int column) const {
    if (game < 0 || game >= static_cast<int>(s_.urlArray.size()) || column < 0 || column >= 4)
        return std::nullopt;
    return nonEmpty(s_.urlArray[game][column]);
}

LinkAddresses::Address LinkAddresses::rate() const {
    // Platform code 2 or -2 reads column 2, and 1 or -1 reads column 1; any other code, 0
    // included, falls back to the first social address.
    if (onMobile_ == 2 || onMobile_ == -2) return url(gameID_, 2);
    if (onMobile_ == 1 || onMobile_ == -1) return url(gameID_, 1);
    return nonEmpty(s_.socialArray[0]);
}

LinkAddresses::Address LinkAddresses::social1() const {
    return nonEmpty(s_.PRASQGAMES ? s_.prasqSocial1 : s_.socialArray[1]);
}
LinkAddresses::Address LinkAddresses::social2() const {
    return nonEmpty(s_.socialArray[2]);
}
LinkAddresses::Address LinkAddresses::social3() const {
    return url(gameID_, 2);
}
LinkAddresses::Address LinkAddresses::social4() const {
    return url(gameID_, 1);
}
LinkAddresses::Address LinkAddresses::walk() const {
    return url(gameID_, 3);
}

LinkAddresses::Address LinkAddresses::quorv() const {
    if (s_.SULVERINGGAMES) return std::nullopt;
    return nonEmpty(s_.socialArray[0]);
}

LinkAddresses::Address LinkAddresses::about() const {
    if (s_.PRASQGAMES) return nonEmpty(s_.prasqMoreGames);
    if (s_.SULVERINGGAMES) return nonEmpty(s_.sulveringHome);
    return nonEmpty(s_.socialArray[0]);
}

LinkAddresses::Address LinkAddresses::prasq() const {
    return nonEmpty(s_.prasqHome);
}
LinkAddresses::Address LinkAddresses::sulvering() const {
    return nonEmpty(s_.sulveringHome);
}
LinkAddresses::Address LinkAddresses::other() const {
    return nonEmpty(s_.prasqGame2);
}

LinkAddresses::Address LinkAddresses::otherGame(int k) const {
    if (s_.PRASQGAMES && k == 1) return nonEmpty(s_.prasqGame1);
    if (s_.PRASQGAMES && k == 2) return nonEmpty(s_.prasqGame2);
    // Apart from the two fixed pages, the platform code itself is the column, so a code of -1 or
    // -2 always yields no address here.
    return url(k, onMobile_);
}

LinkAddresses::Address LinkAddresses::endAbout() const {
    return nonEmpty(s_.endAbout);
}

// Only the exact names otherBut0 to otherBut9 match; otherBut12 or plain otherBut matches none and
// gives 0.
int LinkAddresses::otherButtonDigit(const std::string& buttonName) {
    int k = 0;
    for (int i = 0; i <= 9; ++i)
        if (buttonName == "otherBut" + std::to_string(i)) k = i;
    return k;
}

}  // namespace shell
