#pragma once
// The back end of the bridge mode: it keeps no records and sends nothing itself, but forwards
// every tracker call to a tracker object of the analytics page script in the hosting web page,
// kept under the account in the page object "_AppTracker". Construction fails (BridgeError) when
// the page has no such script or the account names no tracker object of the page; in an
// application there is no hosting page, so it always fails there.

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsAPI.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/JavascriptProxy.h"

namespace analytics {

class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A page answer of a kind the tracker call cannot return (a server mode that is not one).
class PageTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bridge : public AnalyticsAPI {
public:
    Bridge(const std::string& account, DebugConfigurationRef debug, std::shared_ptr<JavascriptProxy> proxy);

    bool hasPageScript();
    bool hasTrackingAccount(const std::string& account);

    std::string getAccount() override;
    std::string getVersion() override;
    void resetSession() override;
    void setSampleRate(double newRate) override;
    void setSessionTimeout(int newTimeout) override;
    void setVar(const std::string& newVal) override;
    void trackPageview(const std::string& pageURL = "") override;
    void setAllowAnchor(bool enable) override;
    void setCampContentKey(const std::string& newCampContentKey) override;
    void setCampMediumKey(const std::string& newCampMedKey) override;
    void setCampNameKey(const std::string& newCampNameKey) override;
    void setCampNOKey(const std::string& newCampNOKey) override;
    void setCampSourceKey(const std::string& newCampSrcKey) override;
    void setCampTermKey(const std::string& newCampTermKey) override;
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
    bool trackEvent(const OptionalText& category, const OptionalText& action,
                    const OptionalText& label = std::nullopt, double value = NAN) override;
    void addIgnoredOrganic(const std::string& newIgnoredOrganicKeyword) override;
    void addIgnoredRef(const std::string& newIgnoredReferrer) override;
    void addOrganic(const std::string& newOrganicEngine, const std::string& newOrganicKeyword) override;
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
    void setLocalGifPath(const std::string& newLocalGifPath) override;
    void setLocalRemoteServerMode() override;
    void setLocalServerMode() override;
    void setRemoteServerMode() override;

    static const char* const _checkPageScript_js;
    static const char* const _checkValidTrackingObject_js;
    static const char* const _createTrackingObject_js;
    static const char* const _injectTrackingObject_js;
    static const char* const _linkTrackingObject_js;

private:
    using Args = std::vector<platform::Value>;
    // Reports the call as "name( a, b )" and forwards it to the page method.
    platform::Value forward(const std::string& operation, const std::string& pageMethod,
                            const Args& args = {});
    platform::Value call(const std::string& name, const Args& args);
    bool checkPageScript();
    bool checkValidTrackingObject(const std::string& account);
    bool checkTrackingObject(const std::string& account);
    void createTrackingObject(const std::string& account);
    void injectTrackingObject();
    void linkTrackingObject(const std::string& path);

    DebugConfigurationRef debug_;
    std::shared_ptr<JavascriptProxy> proxy_;
    std::string jsContainer_ = "_AppTracker";
    bool hasAppTracker_ = false;
    std::string account_;
};

}  // namespace analytics
