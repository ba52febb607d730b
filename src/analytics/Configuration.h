#pragma once
// Every setting of the tracker with its default, shared by reference by all tracker parts. The
// service's image address is not compiled in: it comes from the setting QUORVTOLV_ANALYTICS_URL
// (or the executable's command line through `setImageAddress`); without it hits are built and
// counted but not sent.

#include <memory>
#include <string>

#include "analytics/CampaignKey.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/Domain.h"
#include "analytics/Organic.h"
#include "analytics/ServerOperationMode.h"

namespace analytics {

class Configuration {
public:
    explicit Configuration(DebugConfigurationRef debug = nullptr);

    const std::string& version() const { return version_; }
    const std::string& cookieName() const { return cookieName_; }
    std::string cookiePath = "/";
    Domain& domain() { return domain_; }
    const Domain& domain() const { return domain_; }
    std::string domainName;
    bool allowDomainHash = true;
    bool allowLocalTracking = true;
    bool hasSiteOverlay = false;
    double sampleRate() const { return sampleRate_; }
    // At or below 0 becomes 0.1, above 1 becomes 1, then two decimals are kept.
    void setSampleRate(double rate);
    int trackingLimitPerSession() const { return trackingLimitPerSession_; }
    int tokenCliff = 10;
    double bucketCapacity = 10;
    double tokenRate = 0.2;
    double sessionTimeout;
    double conversionTimeout;
    double idleTimeout = 60;
    double idleLoop = 30;
    const ServerOperationMode* serverMode = &ServerOperationMode::remote;
    std::string localGIFpath = "/__utm.gif";
    std::string remoteGIFpath;
    std::string secureRemoteGIFpath;
    bool detectClientInfo = true;
    bool detectPlayer = true;
    bool detectTitle = true;
    bool campaignTracking = true;
    CampaignKey campaignKey;
    Organic& organic() { return organic_; }
    const Organic& organic() const { return organic_; }
    std::string mainEngine = "google";
    std::string mainSearchParam = "q";
    std::string mainCsePath = "cse";
    bool allowLinker = false;
    bool allowAnchor = false;
    bool isTrackOutboundSubdomains = false;
    double maxOutboundLinkExamined = 1000;
    std::string transactionFieldDelim = "|";

    const DebugConfigurationRef& debug() const { return debug_; }

    // Adds an engine; a duplicate refused by the registry is reported and skipped.
    void addOrganicSource(const std::string& engine, const std::string& keyword);

    // The service's image address from the setting ("" when none or when it is not an http or
    // https address). A value without the image path gets "/__utm.gif" appended.
    static std::string imageAddressSetting();
    // Overrides the setting (the executable's command line); "" falls back to the environment.
    static void setImageAddress(const std::string& address);

private:
    std::string version_ = "4.3as";
    std::string cookieName_ = "analytics";
    double sampleRate_ = 1;
    int trackingLimitPerSession_ = 500;
    Organic organic_;
    DebugConfigurationRef debug_;
    Domain domain_;
};

using ConfigurationRef = std::shared_ptr<Configuration>;

}  // namespace analytics
