#pragma once
// The campaign record: which campaign brought the visitor, and how often.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMZ : public UTMCookie {
public:
    // The lifetime in seconds of records made from now on (for the session); the record store sets it.
    static double& defaultTimespan();

    UTMZ()
        : UTMCookie("utmz", "__utmz",
                    {{"domainHash", false},
                     {"campaignCreation", false},
                     {"campaignSessions", false},
                     {"responseCount", false},
                     {"campaignTracking", true}},
                    defaultTimespan() * 1000) {}

    double domainHash() const { return number(0); }
    void setDomainHash(double v) { setNumber(0, v); }
    double campaignCreation() const { return number(1); }
    void setCampaignCreation(double v) { setNumber(1, v); }
    double campaignSessions() const { return number(2); }
    void setCampaignSessions(double v) { setNumber(2, v); }
    double responseCount() const { return number(3); }
    void setResponseCount(double v) { setNumber(3, v); }
    const std::string& campaignTracking() const { return text(4); }
    void setCampaignTracking(std::string v) { setText(4, std::move(v)); }
};

}  // namespace analytics
