#pragma once
// Turns the variables of one hit into image requests: applies the per-session hit limit and, for
// rate-limited hits, the token bucket; adds the variables every hit carries; renders the query in
// its fixed order and hands the request to the transport. Every query value except the records
// text is percent-encoded as a URI component, so blanks, "&", "#", "+" and "%" in page names
// cannot corrupt a hit.

#include <memory>
#include <string>
#include <vector>

#include "analytics/Buffer.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/Environment.h"
#include "analytics/HitTransport.h"
#include "analytics/RequestObject.h"
#include "analytics/Variables.h"

namespace analytics {

class GIFRequest : public std::enable_shared_from_this<GIFRequest> {
public:
    GIFRequest(ConfigurationRef config, DebugConfigurationRef debug, std::shared_ptr<Buffer> buffer,
               std::shared_ptr<Environment> info);

    void send(const std::string& account, Variables* variables = nullptr, bool force = false,
              bool rateLimit = false);
    void sendRequest(const std::string& url);
    void updateToken();

    const std::string& utmac() const { return utmac_; }
    const std::string& utmwv() const { return config_->version(); }
    std::string utmhn() const { return info_->domainName(); }
    std::string utmcc();

    void onComplete(const std::string& loaderName);
    void onIOError();

    int count() const { return count_; }
    const std::vector<RequestObject>& requests() const { return requests_; }
    // Hits built so far (sent or not), for diagnostics.
    int builtHits() const { return builtHits_; }

    void setTransport(std::shared_ptr<HitTransport> transport) { transport_ = std::move(transport); }
    void setHitSink(std::shared_ptr<HitSink> sink) { sink_ = std::move(sink); }
    // What new request builders use instead of the platform's image loader and no sink (tests).
    static void setDefaultTransport(std::shared_ptr<HitTransport> transport);
    static void setDefaultHitSink(std::shared_ptr<HitSink> sink);

private:
    void dispatch(const std::string& url);
    void debugSend(const std::string& url);
    std::string cutURL(const std::string& url) const;
    static std::string shortenURL(const std::string& url);

    ConfigurationRef config_;
    DebugConfigurationRef debug_;
    std::shared_ptr<Buffer> buffer_;
    std::shared_ptr<Environment> info_;
    std::shared_ptr<HitTransport> transport_;
    std::shared_ptr<HitSink> sink_;
    std::string utmac_;
    std::string lastRequest_;
    int count_ = 0;
    int alertcount_ = 0;
    int builtHits_ = 0;
    std::vector<RequestObject> requests_;
};

}  // namespace analytics
