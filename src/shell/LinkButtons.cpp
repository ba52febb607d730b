#include "shell/LinkButtons.h"

#include "platform/core/Trace.h"
#include "platform/net/navigateToURL.h"
#include "shell/Main.h"

namespace shell {

LinkAddresses LinkButtons::addresses(const Main& main) {
    return LinkAddresses(main.settings(), main.gameID(), main.onMobile());
}

void LinkButtons::openAddress(Main& main, const LinkAddresses::Address& address, bool report) {
    if (!address) return;
    platform::navigateToURL(*address, "_blank");
    if (report) main.trackThis(1, platform::Value(*address).toString());
}

void LinkButtons::open(Main& main, Link link) {
    const LinkAddresses links = addresses(main);
    switch (link) {
        case Link::Rate:
            return openAddress(main, links.rate(), false);
        case Link::Social1:
            return openAddress(main, links.social1(), true);
        case Link::Social2:
            return openAddress(main, links.social2(), true);
        case Link::Social3:
            return openAddress(main, links.social3(), true);
        case Link::Social4:
            return openAddress(main, links.social4(), true);
        case Link::Walk:
            return openAddress(main, links.walk(), true);
        case Link::Quorv:
            return openAddress(main, links.quorv(), true);
        case Link::About:
            return openAddress(main, links.about(), true);
        case Link::Prasq:
            return openAddress(main, links.prasq(), true);
        case Link::Sulvering:
            return openAddress(main, links.sulvering(), true);
        case Link::Other:
            return openAddress(main, links.other(), true);
        case Link::EndAbout:
            return openAddress(main, links.endAbout(), true);
    }
}

void LinkButtons::openOther(Main& main, const std::string& buttonName) {
    const int k = LinkAddresses::otherButtonDigit(buttonName);
    openAddress(main, addresses(main).otherGame(k), false);
}

}  // namespace shell
