/*
 * Declares the page part of a hit. Each utm accessor yields one variable, and `toVariables`
 * gathers them into one URI-encoded set for the hit text.
 */
#pragma once
// The page variables of a hit: title, hit id, referrer and page name.

#include <memory>
#include <optional>
#include <string>

#include "analytics/Configuration.h"
#include "analytics/Environment.h"
#include "analytics/PageGlobals.h"
#include "analytics/Variables.h"

namespace analytics {

class DocumentInfo {
public:
    DocumentInfo(ConfigurationRef config, std::shared_ptr<Environment> info,
                 std::optional<std::string> formatedReferrer, std::optional<std::string> pageURL,
                 std::shared_ptr<PageGlobals> pageGlobals);

    std::optional<std::string> utmdt() const;
    std::string utmhid() const;
    std::string utmr() const;
    // A missing page URL is treated like an empty one, which falls back to the current location.
    std::string utmp() const { return renderPageURL(pageURL_.value_or("")); }
    Variables toVariables() const;
    std::string toURLString() const { return toVariables().toString(); }

private:
    double generateHitId() const;
    std::string renderPageURL(const std::string& pageURL) const;

    std::optional<std::string> pageURL_;
    std::optional<std::string> utmr_;
    ConfigurationRef config_;
    std::shared_ptr<PageGlobals> pageGlobals_;
    std::shared_ptr<Environment> info_;
};

}  // namespace analytics
