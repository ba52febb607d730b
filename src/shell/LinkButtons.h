#pragma once
// The link buttons that the start, pause and end screens share: each opens its page in a new
// browser window and, where the family says so, reports the address as an event.

#include <string>

#include "shell/Document.h"
#include "shell/LinkAddresses.h"

namespace shell {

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

    // Opens the page of `link` from `links`; a reported link goes to the document's tracking.
    static void open(Document& document, const LinkAddresses& links, Link link);
    // A button named "otherBut" followed by a digit: the family's game of that number, not reported.
    static void openOther(const LinkAddresses& links, const std::string& buttonName);

private:
    static void openAddress(Document* document, const LinkAddresses::Address& address);
};

}  // namespace shell
