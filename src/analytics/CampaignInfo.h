#pragma once
// The campaign verdict of a run: none, a new campaign (utmcn) or a repeated response (utmcr).

#include <string>

#include "analytics/Variables.h"

namespace analytics {

class CampaignInfo {
public:
    explicit CampaignInfo(bool empty = true, bool isNew = false) : new_(isNew), empty_(empty) {}

    bool isEmpty() const { return empty_; }
    bool isNew() const { return new_; }
    std::string utmcn() const { return "1"; }
    std::string utmcr() const { return "1"; }
    Variables toVariables() const {
        Variables v;
        v.URIencode = true;
        if (!empty_) v.set(new_ ? "utmcn" : "utmcr", "1");
        return v;
    }
    std::string toURLString() const { return toVariables().toString(); }

private:
    bool new_;
    bool empty_;
};

}  // namespace analytics
