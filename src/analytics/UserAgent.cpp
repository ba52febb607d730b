/*
 * Builds the agent text from four parts, joined with single spaces and leaving out empty parts.
 * The parts are the product token, a parenthesised comment from the environment, a VM token and a
 * vendor token. A per-session switch trims the comment and drops the VM token.
 */
#include "analytics/UserAgent.h"

#include "analytics/TextParts.h"
#include "analytics/Utils.h"
#include "platform/core/Session.h"
#include "platform/system/Capabilities.h"

namespace analytics {

namespace {
// Holds the minimal switch in the current session's storage, so it is shared by every agent in
// that session.
struct AgentSwitch {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    bool minimal = false;
};
}  // namespace

bool& UserAgent::minimal() {
    return platform::Session::current().part<AgentSwitch>().minimal;
}

UserAgent::UserAgent(const LocalInfo& localInfo, std::string product, const std::string& version)
    : localInfo_(localInfo),
      applicationProduct_(std::move(product)),
      version_(Version::fromString(version, ".")) {}

std::string UserAgent::applicationProductToken() const {
    const std::string version = applicationVersion();
    // With an empty version string the token is the product alone, otherwise "product/version".
    return version.empty() ? applicationProduct_ : applicationProduct_ + "/" + version;
}

std::string UserAgent::applicationComment() const {
    // These two items are always present; an unknown platform contributes an empty item.
    std::vector<std::string> items = {localInfo_.platform().value_or(""), localInfo_.playerType()};
    if (!minimal()) {
        items.push_back(localInfo_.operatingSystem());
        items.push_back(localInfo_.language());
    }
    // Under a debugger "DEBUG" is added last, e.g. "(p; t; os; lang; DEBUG)".
    if (platform::Capabilities::current().isDebugger) items.emplace_back("DEBUG");
    if (items.empty()) return "";
    std::string comment = "(";
    comment += joinText(items, "; ");
    comment += ")";
    return comment;
}

std::string UserAgent::vmProductToken() const {
    if (minimal()) return "";
    const std::string& vm = platform::Capabilities::current().vmVersion;
    if (vm.empty()) return "";
    std::string token = "VM/";
    // Trimming with everything set strips whitespace inside the version text too, not only at its
    // ends.
    token += Utils::trim(vm, true);
    return token;
}

std::string UserAgent::vendorProductToken() const {
    // "App" or "Player", followed by the version with three parts.
    return std::string(localInfo_.isApp() ? "App" : "Player") + "/" + version_.toString(3);
}

std::string UserAgent::toString() const {
    std::string out = applicationProductToken();
    for (const std::string& part : {applicationComment(), vmProductToken(), vendorProductToken()})
        if (!part.empty()) out += " " + part;
    return out;
}

}  // namespace analytics
