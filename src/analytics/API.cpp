/*
 * Builds the version 1.0.1 once, on the first call, and returns that same object from then on.
 */
#include "analytics/API.h"

#include "analytics/TextParts.h"
#include "platform/value/Value.h"

namespace analytics {

const Version& API::version() {
    static const Version v = [] {
        Version made;
        made.setMajor(1);
        made.setMinor(0);
        made.setBuild(1);
        // After splitting on spaces, the second word holds the revision number.
        const auto words = splitText("$Rev: 319 $ ", " ");
        made.setRevision(platform::toUint32(platform::stringToNumber(words[1])));
        return made;
    }();
    return v;
}

}  // namespace analytics
