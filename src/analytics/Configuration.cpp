/*
 * Builds the tracker settings with their defaults and registers the search engines. The main
 * engine goes first, then each table entry in order, through `addOrganicSource`, which reports
 * refused entries instead of throwing. The sample rate is rounded to two decimals. The image
 * address comes from a session-scoped override, falling back to the environment, and is normalised
 * to end in the image path.
 */
#include "analytics/Configuration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "analytics/Timespan.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

// Each pair is an engine name and the query parameter that carries its search words.
constexpr std::pair<const char*, const char*> kDefaultEngines[] = {
    {"yahoo", "p"},
    {"msn", "q"},
    {"aol", "query"},
    {"aol", "encquery"},
    {"lycos", "query"},
    {"ask", "q"},
    {"altavista", "q"},
    {"netscape", "query"},
    {"cnn", "query"},
    {"looksmart", "qt"},
    {"about", "terms"},
    {"mamma", "query"},
    {"alltheweb", "q"},
    {"gigablast", "q"},
    {"voila", "rdata"},
    {"virgilio", "qs"},
    {"live", "q"},
    {"baidu", "wd"},
    {"alice", "qs"},
    {"yandex", "text"},
    {"najdi", "q"},
    {"aol", "q"},
    {"club-internet", "q"},
    {"mama", "query"},
    {"seznam", "q"},
    {"search", "q"},
    {"wp", "szukaj"},
    {"onet", "qt"},
    {"netsprint", "q"},
    {"google.interia", "q"},
    {"szukacz", "q"},
    {"yam", "k"},
    {"pchome", "q"},
    {"kvasir", "searchExpr"},
    {"sesam", "q"},
    {"ozu", "q"},
    {"terra", "query"},
    {"nostrum", "query"},
    {"mynet", "q"},
    {"ekolay", "q"},
    {"search.ilse", "search_for"},
};

constexpr const char* kImagePath = "/__utm.gif";

// An address given on the command line or by a test, for the session.
struct ImageAddressOverride {
    // The override lives in a part of the current platform session at this tier, not in any one
    // Configuration.
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    std::string address;
};

std::string& imageAddressOverride() {
    return platform::Session::current().part<ImageAddressOverride>().address;
}

std::string normaliseImageAddress(std::string address) {
    if (address.empty()) return address;
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (!web) {
        platform::trace("analytics: image address \"" + address +
                        "\" is not an http or https address; hits are not sent");
        return "";
    }
    const std::string path = kImagePath;
    // The size check keeps `compare` from starting before the beginning of a short address.
    if (address.size() < path.size() ||
        address.compare(address.size() - path.size(), path.size(), path) != 0) {
        while (!address.empty() && address.back() == '/') address.pop_back();
        address += path;
    }
    return address;
}

}  // namespace

Configuration::Configuration(DebugConfigurationRef debug)
    : sessionTimeout(Timespan::thirtyminutes),
      conversionTimeout(Timespan::sixmonths),
      debug_(debug),
      domain_(&DomainNameMode::automatic, "", debug) {
    // Read once at construction. A later `setImageAddress` affects only Configurations created
    // after it.
    remoteGIFpath = imageAddressSetting();
    secureRemoteGIFpath = remoteGIFpath;
    addOrganicSource(mainEngine, mainSearchParam);
    for (const auto& [engine, keyword] : kDefaultEngines) addOrganicSource(engine, keyword);
}

void Configuration::setSampleRate(double rate) {
    // NaN skips clamping and rounding and is stored unchanged.
    if (std::isnan(rate)) {
        sampleRate_ = rate;
        return;
    }
    if (rate <= 0) rate = 0.1;
    if (rate > 1) rate = 1;
    // Two fractional digits as the language's fixed-digit text gives them: the nearest hundredth of
    // the exact value, an exact half going up (0.125 -> 0.13, where "%.2f" would give 0.12). Only
    // the third digit of the exact decimal expansion decides, so 60 digits are more than enough.
    char text[80];
    std::snprintf(text, sizeof text, "%.60f", rate);
    const char* point = std::strchr(text, '.');
    const double whole = std::floor(rate);
    // A carry past 99 still works: 0.999 gives 99 + 1 = 100, and (0 * 100 + 100) / 100 = 1.
    const int hundredths = (point[1] - '0') * 10 + (point[2] - '0') + (point[3] >= '5' ? 1 : 0);
    // A quotient of two whole numbers is the double nearest the decimal, as reading "0.13" is.
    sampleRate_ = (whole * 100 + hundredths) / 100;
}

void Configuration::addOrganicSource(const std::string& engine, const std::string& keyword) {
    try {
        organic_.addSource(engine, keyword);
    } catch (const OrganicError& e) {
        // The refusal is reported only when a debug sink exists and is active. Otherwise the entry
        // is dropped silently.
        if (debug_ && debug_->active()) debug_->warning(e.what());
    }
}

std::string Configuration::imageAddressSetting() {
    if (!imageAddressOverride().empty()) return normaliseImageAddress(imageAddressOverride());
    const char* env = std::getenv("QUORVTOLV_ANALYTICS_URL");
    return normaliseImageAddress(env ? env : "");
}

void Configuration::setImageAddress(const std::string& address) {
    imageAddressOverride() = address;
}

}  // namespace analytics
