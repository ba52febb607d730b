#pragma once
// The session marker. It is never stored, so every run starts a new session.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMC : public UTMCookie {
public:
    UTMC() : UTMCookie("utmc", "__utmc", {{"domainHash", false}}, 0) {}

    double domainHash() const { return number(0); }
    void setDomainHash(double v) { setNumber(0, v); }
};

}  // namespace analytics
