#pragma once
// Decides once per run which campaign brought the visit (a tagged link, a search engine, another
// site or a direct visit), records it in the campaign record and returns the verdict.

#include <memory>
#include <optional>
#include <string>

#include "analytics/Buffer.h"
#include "analytics/CampaignInfo.h"
#include "analytics/CampaignTracker.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"

namespace analytics {

class CampaignManager {
public:
    static constexpr const char* trackingDelimiter = "|";

    CampaignManager(ConfigurationRef config, DebugConfigurationRef debug, Buffer& buffer, double domainHash,
                    std::string referrer, double timeStamp);

    CampaignInfo getCampaignInformation(const std::string& search, bool noSessionInformation);
    CampaignTracker getTrackerFromSearchString(const std::string& search) const;
    std::optional<CampaignTracker> getOrganicCampaign() const;
    std::optional<CampaignTracker> getReferrerCampaign() const;
    CampaignTracker getDirectCampaign() const;
    bool hasNoOverride(const std::string& search) const;
    static bool isValid(const std::optional<CampaignTracker>& tracker) {
        return tracker && tracker->isValid();
    }
    bool isIgnoredKeyword(const std::optional<CampaignTracker>& tracker) const;
    bool isIgnoredReferral(const std::optional<CampaignTracker>& tracker) const;

    static bool isInvalidReferrer(const std::string& referrer);
    static bool isFromCustomSearch(const std::string& referrer, const Configuration& config);

private:
    ConfigurationRef config_;
    DebugConfigurationRef debug_;
    std::string referrer_;
    Buffer& buffer_;
    double domainHash_;
    double timeStamp_;
};

}  // namespace analytics
