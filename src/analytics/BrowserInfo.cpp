/*
 * Builds the browser part of a hit from the Environment, reading each value again on every call.
 * The configuration only decides whether the player version is asked for. toVariables gathers all
 * six values and marks them for URI encoding.
 */
#include "analytics/BrowserInfo.h"

#include "analytics/TextParts.h"
#include "platform/value/Value.h"

namespace analytics {

std::string BrowserInfo::utmsr() const {
    // Width and height are joined by "x", e.g. 1024 and 768 give "1024x768".
    return platform::numberToString(info_->screenWidth()) + "x" +
           platform::numberToString(info_->screenHeight());
}

std::string BrowserInfo::utmul() const {
    // The language is lowercased, e.g. "en-US" becomes "en-us".
    return toLowerText(info_->language());
}

std::string BrowserInfo::utmfl() const {
    // With player detection off, "-" is sent and the environment is not queried.
    if (!config_->detectPlayer) return "-";
    const Version v = info_->playerVersion();
    // Formats as "major.minor rbuild", e.g. 10, 1 and 53 give "10.1 r53".
    return std::to_string(v.major()) + "." + std::to_string(v.minor()) + " r" + std::to_string(v.build());
}

Variables BrowserInfo::toVariables() const {
    Variables v;
    v.URIencode = true;
    v.set("utmcs", utmcs());
    v.set("utmsr", utmsr());
    v.set("utmsc", utmsc());
    v.set("utmul", utmul());
    v.set("utmje", utmje());
    v.set("utmfl", utmfl());
    return v;
}

}  // namespace analytics
