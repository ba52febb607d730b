/*
 * Holds no browser values of its own. Each utm accessor asks the shared Environment when it is
 * called, and toURLString rebuilds the whole variable set every time.
 */
#pragma once
// The browser variables of a hit: character set, screen, colour depth, language, Java, player.

#include <memory>
#include <string>

#include "analytics/Configuration.h"
#include "analytics/Environment.h"
#include "analytics/Variables.h"

namespace analytics {

class BrowserInfo {
public:
    BrowserInfo(ConfigurationRef config, std::shared_ptr<Environment> info)
        : config_(std::move(config)), info_(std::move(info)) {}

    std::string utmcs() const { return info_->languageEncoding(); }
    std::string utmsr() const;
    // The depth is suffixed with "-bit", e.g. "24" gives "24-bit".
    std::string utmsc() const { return info_->screenColorDepth() + "-bit"; }
    std::string utmul() const;
    // Java is reported as "0" regardless of the environment.
    std::string utmje() const { return "0"; }
    std::string utmfl() const;
    Variables toVariables() const;
    std::string toURLString() const { return toVariables().toString(); }

private:
    ConfigurationRef config_;
    std::shared_ptr<Environment> info_;
};

}  // namespace analytics
