#pragma once
// What the tracker knows about where it runs: the content address and its protocol, the domain,
// the page facts (none in an application), language, screen and the runtime's kind and version.

#include <memory>
#include <optional>
#include <string>

#include "analytics/DebugConfiguration.h"
#include "analytics/HTMLDOM.h"
#include "analytics/Protocols.h"
#include "analytics/UserAgent.h"
#include "analytics/Version.h"

namespace analytics {

class Environment final : public LocalInfo {
public:
    Environment(const std::string& url = "", const std::string& app = "", const std::string& version = "",
                DebugConfigurationRef debug = nullptr, std::shared_ptr<HTMLDOM> dom = nullptr);

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& locationContentPath() const { return url_; }
    const Protocols& protocol();
    std::string domainName();
    std::string referrer();
    std::string locationSearch();
    std::string locationPath();
    std::string documentTitle();
    std::string language() const override;
    std::string languageEncoding();
    std::string screenColorDepth();
    double screenWidth() const;
    double screenHeight() const;
    std::string operatingSystem() const override;
    std::string playerType() const override;
    // The manufacturer after "Vendor "; none without that prefix.
    std::optional<std::string> platform() const override;
    Version playerVersion() const;
    const std::string& appName() const { return appName_; }
    void setAppName(const std::string& name);
    const Version& appVersion() const { return appVersion_; }
    void setAppVersion(const Version& version);
    UserAgent& userAgent();
    bool isApp() const override;
    bool isInHTML() const;

private:
    std::string pageText(std::optional<std::string> value) const { return value ? *value : ""; }

    std::shared_ptr<HTMLDOM> dom_;
    std::string appName_;
    DebugConfigurationRef debug_;
    Version appVersion_;
    std::string url_;
    const Protocols* protocol_ = nullptr;
    std::unique_ptr<UserAgent> userAgent_;
};

}  // namespace analytics
