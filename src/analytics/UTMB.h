#pragma once
// The session record: the hit count and the token bucket of the current session.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMB : public UTMCookie {
public:
    // The lifetime in seconds of records made from now on (for the session); the record store sets it.
    static double& defaultTimespan();

    UTMB()
        : UTMCookie("utmb", "__utmb",
                    {{"domainHash", false}, {"trackCount", false}, {"token", false}, {"lastTime", false}},
                    defaultTimespan() * 1000) {}

    double domainHash() const { return number(0); }
    void setDomainHash(double v) { setNumber(0, v); }
    double trackCount() const { return number(1); }
    void setTrackCount(double v) { setNumber(1, v); }
    double token() const { return number(2); }
    void setToken(double v) { setNumber(2, v); }
    double lastTime() const { return number(3); }
    void setLastTime(double v) { setNumber(3, v); }
};

}  // namespace analytics
