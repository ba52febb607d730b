#pragma once
// Stands in for the back end until the facade has built it: calls that change settings or send
// hits are recorded and replayed, in order, on the back end by `flush`; calls that must answer at
// once answer with a neutral value (or raise the not-ready error while CACHE_THROW_ERROR is on).

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsAPI.h"
#include "platform/value/Value.h"

namespace analytics {

// The runtime's illegal-operation error.
class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TrackerCache : public AnalyticsAPI {
public:
    struct CallRecord {
        std::string name;
        std::vector<platform::Value> args;
    };

    // Whether a call the queue cannot answer raises (for the session).
    static bool& CACHE_THROW_ERROR();

    explicit TrackerCache(AnalyticsAPIRef target = nullptr) : tracker(std::move(target)) {}

    AnalyticsAPIRef tracker;

    bool enqueue(const std::optional<std::string>& name, std::vector<platform::Value> args = {});
    void flush();
    std::size_t size() const { return ar_.size(); }
    bool isEmpty() const { return ar_.empty(); }
    std::optional<CallRecord> element() const;
    void clear() { ar_.clear(); }

    std::string getAccount() override;
    std::string getVersion() override;
    void resetSession() override;
    void setSampleRate(double newRate) override;
    void setSessionTimeout(int newTimeout) override;
    void setVar(const std::string& newVal) override;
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

private:
    // Answers an operation that cannot wait for the back end.
    void notReady(const char* operation) const;
    std::deque<CallRecord> ar_;
};

}  // namespace analytics
