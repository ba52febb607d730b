#pragma once
// The link buttons that the start, pause and end screens share: each opens its page in a new
// browser window and, where the family says so, reports the address as an event.

#include <string>

#include "shell/LinkAddresses.h"

namespace shell {

class Main;

class LinkButtons {
public:
    enum class Link {
        Rate,
        Social1,
        Social2,
        Social3,
        Social4,
        Walk,
        Quorv,
        About,
        Prasq,
        Sulvering,
        Other,
        EndAbout
    };

    // The addresses for the document's game number and platform code.
    static LinkAddresses addresses(const Main& main);
    static void open(Main& main, Link link);
    // A button named "otherBut" followed by a digit: the family's game of that number, not reported.
    static void openOther(Main& main, const std::string& buttonName);

private:
    static void openAddress(Main& main, const LinkAddresses::Address& address, bool report);
};

}  // namespace shell
