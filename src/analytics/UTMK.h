#pragma once
// The records hash that guards against tampered records.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMK : public UTMCookie {
public:
    UTMK() : UTMCookie("utmk", "__utmk", {{"hash", false}}, 0) {}

    double hash() const { return number(0); }
    void setHash(double v) { setNumber(0, v); }
};

}  // namespace analytics
