#pragma once
// The runtime's navigateToURL: opens an address in a new browser window through the installed
// UrlOpener. Only http and https addresses are opened; anything else is refused with one trace line.

#include <string>

#include "platform/net/URLRequest.h"

namespace platform {

// True when the address was handed to the opener.
bool navigateToURL(const std::string& url, const std::string& window = "_blank");
inline bool navigateToURL(const URLRequest& request, const std::string& window = "_blank") {
    return navigateToURL(request.url(), window);
}

}  // namespace platform
