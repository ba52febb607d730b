/*
 * Works out which campaign brought the visit and writes it into the buffer's campaign record.
 * `getCampaignInformation` drives the other methods. It first reads a tagged link from the page
 * query, then falls back to a search engine found in the referrer, then to a referring site, then
 * to a direct visit. The result is compared with the stored record to decide between a new
 * campaign and a repeated response. The buffer is shared by reference, so every change to the
 * record made here is seen by its other users.
 */
#include "analytics/CampaignManager.h"

#include "analytics/TextParts.h"
#include "analytics/URL.h"
#include "analytics/Variables.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

// The page query arrives with its leading "?"; left on, it would become part of the first key's
// name and hide that key (a tagged link's source, typically).
Variables queryVariables(std::string_view search) {
    if (!search.empty() && search.front() == '?') search.remove_prefix(1);
    return Variables(search);
}

}  // namespace

CampaignManager::CampaignManager(ConfigurationRef config, DebugConfigurationRef debug, Buffer& buffer,
                                 double domainHash, std::string referrer, double timeStamp)
    : config_(std::move(config)),
      debug_(std::move(debug)),
      referrer_(std::move(referrer)),
      buffer_(buffer),
      domainHash_(domainHash),
      timeStamp_(timeStamp) {}

// Empty, "-" and "0" count as no referrer. Text with "://" is invalid only when its protocol
// parses as file or none. Text without "://" passes.
bool CampaignManager::isInvalidReferrer(const std::string& referrer) {
    if (referrer.empty() || referrer == "-" || referrer == "0") return true;
    if (referrer.find("://") != std::string::npos) {
        const Protocols& p = URL(referrer).protocol();
        return &p == &Protocols::file || &p == &Protocols::none;
    }
    return false;
}

bool CampaignManager::isFromCustomSearch(const std::string& referrer, const Configuration& config) {
    const URL url(referrer);
    return url.hostName().find(config.mainEngine) != std::string::npos &&
           url.search().find(config.mainSearchParam + "=") != std::string::npos &&
           url.path() == "/" + config.mainCsePath;
}

std::optional<CampaignTracker> CampaignManager::getReferrerCampaign() const {
    if (isInvalidReferrer(referrer_) || isFromCustomSearch(referrer_, *config_)) return std::nullopt;
    const URL url(referrer_);
    std::string source = url.hostName();
    if (startsWithText(source, "www.")) source = source.substr(4);
    CampaignTracker t;
    t.source = source;
    t.name = "(referral)";
    t.medium = "referral";
    t.content = url.path();
    return t;
}

std::optional<CampaignTracker> CampaignManager::getOrganicCampaign() const {
    if (isInvalidReferrer(referrer_) || isFromCustomSearch(referrer_, *config_)) return std::nullopt;
    const URL url(referrer_);
    const std::string host = url.hostName();
    std::string engine;
    if (!host.empty() && host.find('.') != std::string::npos) {
        const auto labels = splitText(host, ".");
        if (labels.size() == 2)
            engine = labels[0];
        else if (labels.size() == 3)
            engine = labels[1];
    }
    const Organic& organic = config_->organic();
    if (!organic.match(engine)) return std::nullopt;
    const OrganicReferrer* entry = organic.getReferrerByName(engine);
    if (!entry) return std::nullopt;
    CampaignTracker t;
    t.source = entry->engine();
    t.name = "(organic)";
    t.medium = "organic";
    // The term is read from the query under the keyword parameter registered for that engine. It
    // is "" when the parameter is absent.
    t.term = Organic::getKeywordValue(*entry, url.search()).value_or("");
    return t;
}

CampaignTracker CampaignManager::getDirectCampaign() const {
    CampaignTracker t;
    t.source = "(direct)";
    t.name = "(direct)";
    t.medium = "(none)";
    return t;
}

CampaignTracker CampaignManager::getTrackerFromSearchString(const std::string& search) const {
    // Computed before the early return so that an organic term can fill in for a missing utm_term
    // further down.
    const auto organic = getOrganicCampaign();
    CampaignTracker t;
    const CampaignKey& keys = config_->campaignKey;
    // An empty query yields an all-empty tracker, which `isValid` rejects, so the caller moves on
    // to the other sources.
    if (search.empty()) return t;
    const Variables v = queryVariables(search);
    auto copy = [&](const std::string& key, std::string& field) {
        if (auto value = v.get(key)) field = *value;
    };
    copy(keys.UCID, t.id);
    copy(keys.UCSR, t.source);
    copy(keys.UGCLID, t.clickId);
    copy(keys.UCCN, t.name);
    copy(keys.UCMD, t.medium);
    copy(keys.UCTR, t.term);
    copy(keys.UCCT, t.content);
    // Name and medium become "(not set)" only when the key is missing altogether. A key given with
    // an empty value keeps the empty value.
    if (!v.has(keys.UCCN)) t.name = "(not set)";
    if (!v.has(keys.UCMD)) t.medium = "(not set)";
    if (!v.has(keys.UCTR) && organic && !organic->term.empty()) t.term = organic->term;
    return t;
}

// Only the exact value "1" counts. A missing key or any other value does not.
bool CampaignManager::hasNoOverride(const std::string& search) const {
    if (search.empty()) return false;
    return queryVariables(search).get(config_->campaignKey.UCNO) == "1";
}

bool CampaignManager::isIgnoredKeyword(const std::optional<CampaignTracker>& tracker) const {
    return tracker && tracker->medium == "organic" && config_->organic().isIgnoredKeyword(tracker->term);
}

bool CampaignManager::isIgnoredReferral(const std::optional<CampaignTracker>& tracker) const {
    return tracker && tracker->medium == "referral" && config_->organic().isIgnoredReferral(tracker->source);
}

// The fallbacks are tried in order: link, organic, referral, direct. Referral needs
// `noSessionInformation`. Direct also needs that no campaign record exists yet.
CampaignInfo CampaignManager::getCampaignInformation(const std::string& search, bool noSessionInformation) {
    const CampaignInfo none;
    if (config_->allowLinker && buffer_.isGenuine() && !buffer_.hasUTMZ()) return none;

    std::optional<CampaignTracker> tracker = getTrackerFromSearchString(search);
    // utm_nooverride=1 discards a valid link only while no record is stored.
    if (isValid(tracker) && hasNoOverride(search) && !buffer_.hasUTMZ()) return none;
    if (!isValid(tracker)) {
        tracker = getOrganicCampaign();
        if (!buffer_.hasUTMZ() && isIgnoredKeyword(tracker)) return none;
    }
    if (!isValid(tracker) && noSessionInformation) {
        tracker = getReferrerCampaign();
        if (!buffer_.hasUTMZ() && isIgnoredReferral(tracker)) return none;
    }
    if (!isValid(tracker) && !buffer_.hasUTMZ() && noSessionInformation) tracker = getDirectCampaign();
    if (!isValid(tracker)) return none;

    bool duplicate = false;
    double responseCount = 1;
    // A record whose tracker text equals the new one marks a duplicate. The response count
    // continues from the stored count plus one; for example, a stored 2 gives 3.
    if (buffer_.hasUTMZ() && !buffer_.utmz().isEmpty()) {
        CampaignTracker stored;
        stored.fromTrackerString(buffer_.utmz().campaignTracking());
        duplicate = stored.toTrackerString() == tracker->toTrackerString();
        responseCount = platform::toInt32(buffer_.utmz().responseCount()) + 1;
    }
    // A duplicate inside a running session leaves the record untouched and reports a repeated
    // response (utmcr).
    if (duplicate && !noSessionInformation) return CampaignInfo(false, false);

    UTMZ& z = buffer_.utmz();
    z.setDomainHash(domainHash_);
    z.setCampaignCreation(timeStamp_);
    const int sessions = platform::toInt32(buffer_.utma().sessionCount());
    // A session count of 0 is stored as 1.
    z.setCampaignSessions(sessions == 0 ? 1 : sessions);
    z.setResponseCount(responseCount);
    z.setCampaignTracking(tracker->toTrackerString());
    if (debug_) debug_->info(z.toString(), &VisualDebugMode::geek);
    return CampaignInfo(false, true);
}

}  // namespace analytics
