/*
 * Declares the visitor record: six number fields that last two years from their last change.
 */
#pragma once
// The visitor record: who the visitor is and when their sessions began.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMA : public UTMCookie {
public:
    // This order fixes both the indices used by the accessors below and the order of parts in the
    // dotted value; the lifetime is passed in milliseconds.
    UTMA()
        : UTMCookie("utma", "__utma",
                    {{"domainHash", false},
                     {"sessionId", false},
                     {"firstTime", false},
                     {"lastTime", false},
                     {"currentTime", false},
                     {"sessionCount", false}},
                    Timespan::twoyears * 1000) {}

    // Every setter goes through setNumber, so each one re-stamps the record and writes it through
    // to its store.
    double domainHash() const { return number(0); }
    void setDomainHash(double v) { setNumber(0, v); }
    double sessionId() const { return number(1); }
    void setSessionId(double v) { setNumber(1, v); }
    double firstTime() const { return number(2); }
    void setFirstTime(double v) { setNumber(2, v); }
    double lastTime() const { return number(3); }
    void setLastTime(double v) { setNumber(3, v); }
    double currentTime() const { return number(4); }
    void setCurrentTime(double v) { setNumber(4, v); }
    double sessionCount() const { return number(5); }
    void setSessionCount(double v) { setNumber(5, v); }
};

}  // namespace analytics
