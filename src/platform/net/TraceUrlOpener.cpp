/*
 * Writes each address as one trace line instead of opening it.
 */
#include "platform/net/TraceUrlOpener.h"

#include "platform/core/Trace.h"
#include "platform/net/WebAddress.h"

namespace platform {

void TraceUrlOpener::open(const std::string& url, const std::string&) {
    trace("navigateToURL: " + printableAddress(url));
}

}  // namespace platform
