/*
 * Checks the address, then passes each accepted one, with the window name unchanged, to the
 * session's opener.
 */
#include "platform/net/navigateToURL.h"

#include "platform/core/Trace.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebAddress.h"

namespace platform {

bool navigateToURL(const std::string& url, const std::string& window) {
    if (!isWebAddress(url)) {
        trace("navigateToURL: refused \"" + printableAddress(url) +
              "\" (only http and https addresses are opened)");
        return false;
    }
    urlOpener().open(url, window);
    return true;
}

}  // namespace platform
