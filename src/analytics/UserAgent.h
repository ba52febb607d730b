#pragma once
// The descriptive user-agent text: product token, comment, virtual-machine token, vendor token.

#include <optional>
#include <string>

#include "analytics/Version.h"

namespace analytics {

// What the agent text tells of where it runs (the tracker's environment).
class LocalInfo {
public:
    // The manufacturer; none when unknown.
    virtual std::optional<std::string> platform() const = 0;
    virtual std::string playerType() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string language() const = 0;
    virtual bool isApp() const = 0;

protected:
    ~LocalInfo() = default;
};

class UserAgent {
public:
    // Whether the agent text leaves out the platform details (for the session).
    static bool& minimal();

    UserAgent(const LocalInfo& localInfo, std::string product = "", const std::string& version = "");

    const std::string& applicationProduct() const { return applicationProduct_; }
    void setApplicationProduct(std::string product) { applicationProduct_ = std::move(product); }
    std::string applicationVersion() const { return version_.toString(2); }
    void setApplicationVersion(const std::string& text) { version_ = Version::fromString(text, "."); }

    std::string applicationProductToken() const;
    std::string applicationComment() const;
    std::string vmProductToken() const;
    std::string vendorProductToken() const;
    std::string toString() const;

private:
    const LocalInfo& localInfo_;
    std::string applicationProduct_;
    Version version_;
};

}  // namespace analytics
