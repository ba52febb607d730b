/*
 * Declares the Tracker back end as one more AnalyticsAPI implementation, so it can be set as the
 * target that a TrackerCache replays its recorded calls onto. The constructor takes shared
 * collaborators for configuration, debug output, environment, buffer, request building and page
 * globals. Tracker exclusively owns its browser, campaign and X10 helpers. The private helpers and
 * the hasInitData_ flag point to data being prepared once per run before any hit is built.
 */
#pragma once
// The standalone back end: keeps the visitor, session and campaign records, turns page views,
// events and custom variables into hits and hands them to the request builder. Sampling, the
// do-tracking rule and the domain hash are decided here.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsAPI.h"
#include "analytics/BrowserInfo.h"
#include "analytics/Buffer.h"
#include "analytics/CampaignInfo.h"
#include "analytics/CampaignManager.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/Environment.h"
#include "analytics/GIFRequest.h"
#include "analytics/PageGlobals.h"
#include "analytics/Variables.h"
#include "analytics/X10.h"

namespace analytics {

// Raised when the tracker is built with an account identifier of the wrong form.
class InvalidAccountError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds unique_ptr members, so the language makes it non-copyable; it can only be moved or shared
// through a pointer such as AnalyticsAPIRef.
class Tracker : public AnalyticsAPI {
public:
    // Public compile-time slot numbers for event data, readable without a Tracker instance;
    // changing them changes the slots that event hits are written to.
    static constexpr int EVENT_TRACKER_PROJECT_ID = 5;
    static constexpr int EVENT_TRACKER_OBJECT_NAME_KEY_NUM = 1;
    static constexpr int EVENT_TRACKER_TYPE_KEY_NUM = 2;
    static constexpr int EVENT_TRACKER_LABEL_KEY_NUM = 3;
    static constexpr int EVENT_TRACKER_VALUE_VALUE_NUM = 1;

    // Raises InvalidAccountError for an account that is not "UA-" digits "-" digits.
    Tracker(std::string account, ConfigurationRef config, DebugConfigurationRef debug,
            std::shared_ptr<Environment> info, std::shared_ptr<Buffer> buffer,
            std::shared_ptr<GIFRequest> gifRequest, std::shared_ptr<PageGlobals> pageGlobals);

    // Every AnalyticsAPI operation is overridden here, matching the list that TrackerCache queues
    // or answers, so replay from the cache reaches the same entry points.
    std::string getAccount() override;
    std::string getVersion() override;
    void resetSession() override;
    void setSampleRate(double newRate) override;
    void setSessionTimeout(int newTimeout) override;
    void setVar(const std::string& newVal) override;
    // An empty pageURL is the default, so the call can be made with no argument.
    void trackPageview(const std::string& pageURL = "") override;
    void setAllowAnchor(bool enable) override;
    void setCampContentKey(const std::string& key) override;
    void setCampMediumKey(const std::string& key) override;
    void setCampNameKey(const std::string& key) override;
    void setCampNOKey(const std::string& key) override;
    void setCampSourceKey(const std::string& key) override;
    void setCampTermKey(const std::string& key) override;
    void setCampaignTrack(bool enable) override;
    void setCookieTimeout(int newDefaultTimeout) override;
    void cookiePathCopy(const std::string& newPath) override;
    void link(const std::string& targetUrl, bool useHash = false) override;
    void linkByPost(const platform::Value& formObject, bool useHash = false) override;
    void setAllowHash(bool enable) override;
    void setAllowLinker(bool enable) override;
    void setCookiePath(const std::string& newCookiePath) override;
    void setDomainName(const std::string& newDomainName) override;
    void addItem(const std::string& item, const std::string& sku, const std::string& name,
                 const std::string& category, double price, int quantity) override;
    platform::Value addTrans(const std::string& orderId, const std::string& affiliation, double total,
                             double tax, double shipping, const std::string& city, const std::string& state,
                             const std::string& country) override;
    void trackTrans() override;
    std::shared_ptr<EventTracker> createEventTracker(const std::string& objName) override;
    // Category and action are required positions but may be nullopt; an omitted label is nullopt
    // and an omitted value arrives as NaN.
    bool trackEvent(const OptionalText& category, const OptionalText& action,
                    const OptionalText& label = std::nullopt, double value = NAN) override;
    void addIgnoredOrganic(const std::string& keyword) override;
    void addIgnoredRef(const std::string& referrer) override;
    void addOrganic(const std::string& engine, const std::string& keyword) override;
    void clearIgnoredOrganic() override;
    void clearIgnoredRef() override;
    void clearOrganic() override;
    bool getClientInfo() override;
    bool getDetectPlayer() override;
    bool getDetectTitle() override;
    void setClientInfo(bool enable) override;
    void setDetectPlayer(bool enable) override;
    void setDetectTitle(bool enable) override;
    std::string getLocalGifPath() override;
    const ServerOperationMode* getServiceMode() override;
    void setLocalGifPath(const std::string& path) override;
    void setLocalRemoteServerMode() override;
    void setLocalServerMode() override;
    void setRemoteServerMode() override;

    // The run's single time stamp (whole seconds since 1970), fixed at the first data set-up.
    double timeStamp() const { return timeStamp_; }
    // Stays NaN, its initial value, until the hash has been computed; callers should not read it
    // as a number before then.
    double domainHash() const { return domainHash_; }
    // Empty until campaign data is known; the reference is valid only while the Tracker lives.
    const std::optional<CampaignInfo>& campaignInfo() const { return campaignInfo_; }

private:
    // Guarded by hasInitData_, which starts false, so the one-time set-up that fixes timeStamp_
    // can be told apart from later calls.
    void initData();
    void handleCookie();
    bool doTracking();
    bool isNotWebSearch() const;
    bool takeSample();
    double visitCode();
    double getDomainHash();
    void updateDomainName();
    double getUniqueSessionId();
    double generateUserDataHash();
    std::string formatReferrer();
    void trackMetrics(const std::string& pageURL = "");
    void sendXEvent(const X10* tracker = nullptr);
    Variables renderMetricsSearchVariables(const std::string& pageURL = "");
    // The browser and campaign parts of a hit, made when first needed.
    void ensureHitParts();
    // Forwards the message to the debug configuration's info channel; it requires a non-null
    // debug_.
    void report(const std::string& message) { debug_->info(message); }

    // The account string kept after the constructor has checked its form.
    std::string account_;
    ConfigurationRef config_;
    DebugConfigurationRef debug_;
    // Collaborators held through shared_ptr are shared with other owners and stay alive at least
    // as long as this Tracker.
    std::shared_ptr<Environment> info_;
    std::shared_ptr<Buffer> buffer_;
    std::shared_ptr<GIFRequest> gifRequest_;
    std::shared_ptr<PageGlobals> pageGlobals_;
    bool hasInitData_ = false;
    bool isNewVisitor_ = false;
    bool noSessionInformation_ = false;
    // NaN marks "not yet set"; initData replaces it with whole seconds since 1970.
    double timeStamp_ = NAN;
    double domainHash_ = NAN;
    std::string formatedReferrer_;
    // Exclusively owned helpers; they start empty and are destroyed with the Tracker.
    std::unique_ptr<BrowserInfo> browserInfo_;
    std::unique_ptr<CampaignManager> campaign_;
    std::optional<CampaignInfo> campaignInfo_;
    std::unique_ptr<X10> x10Module_;
    std::unique_ptr<X10> eventTracker_;
};

}  // namespace analytics
