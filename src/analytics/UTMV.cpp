/*
 * Renders the custom-variable record for a hit with its value URI-encoded.
 */
#include "analytics/UTMV.h"

#include "platform/text/UriCodec.h"

namespace analytics {

std::string UTMV::toURLString() const {
    return inURL() + "=" + platform::encodeURI(valueOf());
}

}  // namespace analytics
