#pragma once
// The custom-variable record of the visitor.

#include "analytics/Timespan.h"
#include "analytics/UTMCookie.h"

namespace analytics {

class UTMV : public UTMCookie {
public:
    UTMV()
        : UTMCookie("utmv", "__utmv", {{"domainHash", false}, {"value", true}}, Timespan::twoyears * 1000) {}

    double domainHash() const { return number(0); }
    void setDomainHash(double v) { setNumber(0, v); }
    const std::string& value() const { return text(1); }
    void setValue(std::string v) { setText(1, std::move(v)); }

    // The value text goes through encodeURI in the hit.
    std::string toURLString() const override;
};

}  // namespace analytics
