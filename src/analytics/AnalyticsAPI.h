/*
 * Declares the abstract tracker interface, so a caller can hold one AnalyticsAPIRef whether it
 * points at a call queue or a live back end. Every member is pure virtual, and only the default
 * arguments are fixed here. C++ binds default arguments to the static type, so a call made through
 * this interface uses these defaults whatever an override declares.
 */
#pragma once
// The tracker API: page views, events, custom variables, settings, campaign keys, search engines
// and server modes. The facade, the call queue and the back ends implement it.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "analytics/ServerOperationMode.h"
#include "platform/value/Value.h"

namespace analytics {

// A forward declaration is enough because the interface hands EventTracker out only through a
// shared_ptr and never touches its members.
class EventTracker;

// A text that may be null (the event label).
using OptionalText = std::optional<std::string>;

// Deriving from enable_shared_from_this lets an implementation obtain a shared_ptr to itself. That
// works only when the object is already owned by a shared_ptr.
class AnalyticsAPI : public std::enable_shared_from_this<AnalyticsAPI> {
public:
    virtual ~AnalyticsAPI() = default;

    virtual std::string getAccount() = 0;
    virtual std::string getVersion() = 0;
    virtual void resetSession() = 0;
    virtual void setSampleRate(double newRate) = 0;
    virtual void setSessionTimeout(int newTimeout) = 0;
    virtual void setVar(const std::string& newVal) = 0;
    // The default pageURL is the empty text, so a call with no argument passes an empty string on
    // to the implementation.
    virtual void trackPageview(const std::string& pageURL = "") = 0;
    virtual void setAllowAnchor(bool enable) = 0;
    virtual void setCampContentKey(const std::string& newCampContentKey) = 0;
    virtual void setCampMediumKey(const std::string& newCampMedKey) = 0;
    virtual void setCampNameKey(const std::string& newCampNameKey) = 0;
    virtual void setCampNOKey(const std::string& newCampNOKey) = 0;
    virtual void setCampSourceKey(const std::string& newCampSrcKey) = 0;
    virtual void setCampTermKey(const std::string& newCampTermKey) = 0;
    virtual void setCampaignTrack(bool enable) = 0;
    virtual void setCookieTimeout(int newDefaultTimeout) = 0;
    virtual void cookiePathCopy(const std::string& newPath) = 0;
    virtual void link(const std::string& targetUrl, bool useHash = false) = 0;
    virtual void linkByPost(const platform::Value& formObject, bool useHash = false) = 0;
    virtual void setAllowHash(bool enable) = 0;
    virtual void setAllowLinker(bool enable) = 0;
    virtual void setCookiePath(const std::string& newCookiePath) = 0;
    virtual void setDomainName(const std::string& newDomainName) = 0;
    virtual void addItem(const std::string& item, const std::string& sku, const std::string& name,
                         const std::string& category, double price, int quantity) = 0;
    // Unlike the other tracking calls, addTrans returns a platform::Value, and the implementation
    // decides what it holds.
    virtual platform::Value addTrans(const std::string& orderId, const std::string& affiliation, double total,
                                     double tax, double shipping, const std::string& city,
                                     const std::string& state, const std::string& country) = 0;
    virtual void trackTrans() = 0;
    virtual std::shared_ptr<EventTracker> createEventTracker(const std::string& objName) = 0;
    // Category and action may be null. The label defaults to null and the value to NaN, so a call
    // with only two arguments carries no label and a NaN value.
    virtual bool trackEvent(const OptionalText& category, const OptionalText& action,
                            const OptionalText& label = std::nullopt, double value = NAN) = 0;
    virtual void addIgnoredOrganic(const std::string& newIgnoredOrganicKeyword) = 0;
    virtual void addIgnoredRef(const std::string& newIgnoredReferrer) = 0;
    virtual void addOrganic(const std::string& newOrganicEngine, const std::string& newOrganicKeyword) = 0;
    virtual void clearIgnoredOrganic() = 0;
    virtual void clearIgnoredRef() = 0;
    virtual void clearOrganic() = 0;
    virtual bool getClientInfo() = 0;
    virtual bool getDetectPlayer() = 0;
    virtual bool getDetectTitle() = 0;
    virtual void setClientInfo(bool enable) = 0;
    virtual void setDetectPlayer(bool enable) = 0;
    virtual void setDetectTitle(bool enable) = 0;
    virtual std::string getLocalGifPath() = 0;
    // The mode comes back as a raw pointer, so the caller takes no ownership of it.
    virtual const ServerOperationMode* getServiceMode() = 0;
    virtual void setLocalGifPath(const std::string& newLocalGifPath) = 0;
    virtual void setLocalRemoteServerMode() = 0;
    virtual void setLocalServerMode() = 0;
    virtual void setRemoteServerMode() = 0;
};

using AnalyticsAPIRef = std::shared_ptr<AnalyticsAPI>;

}  // namespace analytics
