#pragma once
// The library version, 1.0.1 with the revision of the revision keyword text.

#include "analytics/Version.h"

namespace analytics {

struct API {
    static const Version& version();
};

}  // namespace analytics
