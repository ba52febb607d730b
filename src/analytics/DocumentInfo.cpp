/*
 * Produces the page variables of a hit. The title is included only when enabled and non-empty. The
 * hit id is shared through the page globals. The referrer defaults to "-", and the page name
 * defaults to the current path and query.
 */
#include "analytics/DocumentInfo.h"

#include <cmath>

#include "analytics/Utils.h"
#include "platform/text/UriCodec.h"
#include "platform/value/Value.h"

namespace analytics {

DocumentInfo::DocumentInfo(ConfigurationRef config, std::shared_ptr<Environment> info,
                           std::optional<std::string> formatedReferrer, std::optional<std::string> pageURL,
                           std::shared_ptr<PageGlobals> pageGlobals)
    : pageURL_(std::move(pageURL)),
      utmr_(std::move(formatedReferrer)),
      config_(std::move(config)),
      pageGlobals_(std::move(pageGlobals)),
      info_(std::move(info)) {}

std::optional<std::string> DocumentInfo::utmdt() const {
    if (!config_->detectTitle) return std::nullopt;
    const std::string title = info_->documentTitle();
    if (title.empty()) return std::nullopt;
    return title;
}

// The first call on a page draws a random id in 0..2147483647 and stores it in the page globals.
// Later calls reuse it, so every hit from that page carries the same id.
double DocumentInfo::generateHitId() const {
    const auto hid = pageGlobals_ ? pageGlobals_->hid() : std::nullopt;
    if (hid && !hid->empty()) return platform::stringToNumber(*hid);
    const double id = std::round(Utils::random() * 2147483647.0);
    if (pageGlobals_) pageGlobals_->setHid(platform::numberToString(id));
    return id;
}

std::string DocumentInfo::utmhid() const {
    return platform::numberToString(generateHitId());
}

std::string DocumentInfo::utmr() const {
    return utmr_ && !utmr_->empty() ? *utmr_ : "-";
}

// Without an explicit page URL, path plus query such as "/a%20b?x=1" is unescaped to "/a b?x=1".
std::string DocumentInfo::renderPageURL(const std::string& pageURL) const {
    const std::string path = info_->locationPath();
    const std::string query = info_->locationSearch();
    if (pageURL.empty()) return platform::unescape(path + query);
    return pageURL;
}

Variables DocumentInfo::toVariables() const {
    Variables v;
    v.URIencode = true;
    if (auto title = utmdt()) v.set("utmdt", *title);
    v.set("utmhid", utmhid());
    v.set("utmr", utmr());
    v.set("utmp", utmp());
    return v;
}

}  // namespace analytics
