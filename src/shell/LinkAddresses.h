#pragma once
// The addresses of the link buttons that the start, pause and end screens share, read from the
// tables by game number and platform code. Every table read is bounds-checked: an index outside
// a table gives no address, and no page opens.

#include <optional>
#include <string>

#include "shell/ShellSettings.h"

namespace shell {

class LinkAddresses {
public:
    using Address = std::optional<std::string>;

    LinkAddresses(const ShellSettings& settings, int gameID, int onMobile)
        : s_(settings), gameID_(gameID), onMobile_(onMobile) {}

    Address rate() const;            // store page of the platform, else the studio home
    Address social1() const;         // first social network
    Address social2() const;         // second social network
    Address social3() const;         // iOS store page of this game
    Address social4() const;         // Android store page of this game
    Address walk() const;            // walkthrough of this game
    Address quorv() const;           // studio home (nothing in the second portal's build)
    Address about() const;           // studio page
    Address prasq() const;           // first portal's home
    Address sulvering() const;       // second portal's home
    Address other() const;           // fixed page of the family's game 2 on the first portal
    Address otherGame(int k) const;  // page of the family's game k for this platform
    Address endAbout() const;        // the end screen's about page

    // k of a button named "otherBut" followed by a digit; 0 when the name has no such digit.
    static int otherButtonDigit(const std::string& buttonName);

private:
    Address url(int game, int column) const;
    static Address nonEmpty(const std::string& address);

    const ShellSettings& s_;
    int gameID_;
    int onMobile_;
};

}  // namespace shell
