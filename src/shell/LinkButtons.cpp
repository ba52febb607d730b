/*
 * Opens the pages behind the link buttons. open picks the LinkAddresses lookup for a Link,
 * openOther picks a family game by button name, and both end in openAddress, which does nothing
 * when there is no address.
 */
#include "shell/LinkButtons.h"

#include "platform/net/navigateToURL.h"

namespace shell {

// Opens the page in a new window, then reports a tracking event of kind 1 named by the address; a
// null document skips the report.
void LinkButtons::openAddress(Document* document, const LinkAddresses::Address& address) {
    if (!address) return;
    platform::navigateToURL(*address, "_blank");
    if (document) document->trackThis(1, *address);
}

void LinkButtons::open(Document& document, const LinkAddresses& links, Link link) {
    Document* reported = &document;
    switch (link) {
        case Link::Rate:
            // The rate page is opened but never reported, and neither is any page that openOther
            // opens.
            return openAddress(nullptr, links.rate());
        case Link::Social1:
            return openAddress(reported, links.social1());
        case Link::Social2:
            return openAddress(reported, links.social2());
        case Link::Social3:
            return openAddress(reported, links.social3());
        case Link::Social4:
            return openAddress(reported, links.social4());
        case Link::Walk:
            return openAddress(reported, links.walk());
        case Link::Quorv:
            return openAddress(reported, links.quorv());
        case Link::About:
            return openAddress(reported, links.about());
        case Link::Prasq:
            return openAddress(reported, links.prasq());
        case Link::Sulvering:
            return openAddress(reported, links.sulvering());
        case Link::Other:
            return openAddress(reported, links.other());
        case Link::EndAbout:
            return openAddress(reported, links.endAbout());
    }
}

void LinkButtons::openOther(const LinkAddresses& links, const std::string& buttonName) {
    openAddress(nullptr, links.otherGame(LinkAddresses::otherButtonDigit(buttonName)));
}

}  // namespace shell
