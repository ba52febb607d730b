/*
 * The Tracker is the analytics tracker behind the public tracking calls. initData builds the
 * per-run state once: domain name and hash, a timestamp in seconds, the formatted referrer,
 * browser and campaign info. On each call it refreshes the visitor and session records in the
 * buffer through handleCookie. The hit methods (trackPageview, trackEvent, setVar) call initData,
 * then take the sample test on the visitor's session id, and only then hand a Variables list to
 * the GIF request. Most setters only change the shared configuration and log the call through
 * report().
 */
#include "analytics/Tracker.h"

#include <cassert>
#include <cmath>
#include <ctime>

#include "analytics/DocumentInfo.h"
#include "analytics/EventInfo.h"
#include "analytics/EventTracker.h"
#include "analytics/TextParts.h"
#include "analytics/URL.h"
#include "analytics/Utils.h"
#include "platform/time/Clock.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

// The pieces that mark the search pages of the service maker itself, where nothing is tracked.
constexpr const char* kSearchHost = "www.google.";
// These markers, with the cookie path, decide whether the current domain is one of the service
// maker's own search pages, where nothing is tracked.
constexpr const char* kSearchLabel = ".google.";
constexpr const char* kSearchName = "google.";
constexpr const char* kSearchCharity = "google.org";

// Debug levels passed to info(). The verbose messages use geek and the shorter summaries use
// advanced.
const VisualDebugMode* const kGeek = &VisualDebugMode::geek;
const VisualDebugMode* const kAdvanced = &VisualDebugMode::advanced;

std::string num(double v) {
    return platform::numberToString(v);
}
std::string boolText(bool b) {
    return b ? "true" : "false";
}
// An absent text is printed as "null" so log lines show the difference from an empty one.
std::string textOrNull(const OptionalText& t) {
    return t ? *t : "null";
}

}  // namespace

Tracker::Tracker(std::string account, ConfigurationRef config, DebugConfigurationRef debug,
                 std::shared_ptr<Environment> info, std::shared_ptr<Buffer> buffer,
                 std::shared_ptr<GIFRequest> gifRequest, std::shared_ptr<PageGlobals> pageGlobals)
    : account_(std::move(account)),
      config_(std::move(config)),
      debug_(std::move(debug)),
      info_(std::move(info)),
      buffer_(std::move(buffer)),
      gifRequest_(std::move(gifRequest)),
      pageGlobals_(std::move(pageGlobals)) {
    // These checks run only in builds without NDEBUG. Every member below is used without a null
    // test.
    assert(config_ && debug_ && info_ && buffer_ && gifRequest_ && pageGlobals_);
    // An invalid account throws before initData, so no visitor record is touched.
    if (!Utils::validateAccount(account_)) {
        const std::string message = "Account \"" + account_ + "\" is not valid.";
        debug_->warning(message);
        throw InvalidAccountError(message);
    }
    initData();
}

// The first call fixes the domain name, hash and timestamp. Later calls only run handleCookie
// again, when tracking is allowed.
void Tracker::initData() {
    if (!hasInitData_) {
        updateDomainName();
        domainHash_ = getDomainHash();
        // The timestamp is in whole seconds and rounded. For example, 1234567 ms becomes 1235.
        timeStamp_ = std::round(platform::clock().epochMs() / 1000);
        if (debug_->verbose())
            debug_->info("_initData 0\ndomain name: " + config_->domainName +
                             "\ndomain hash: " + num(domainHash_) + "\ntimestamp:   " + num(timeStamp_) +
                             " (" + dateText(timeStamp_ * 1000) + ")",
                         kGeek);
    }
    if (doTracking()) handleCookie();
    // The referrer, browser info and campaign info are built only when tracking is allowed on the
    // first call. ensureHitParts fills in what is missing if a hit is rendered anyway.
    if (!hasInitData_) {
        if (doTracking()) {
            formatedReferrer_ = formatReferrer();
            browserInfo_ = std::make_unique<BrowserInfo>(config_, info_);
            debug_->info("browserInfo: " + browserInfo_->toURLString(), kAdvanced);
            if (config_->campaignTracking) {
                campaign_ = std::make_unique<CampaignManager>(config_, debug_, *buffer_, domainHash_,
                                                              formatedReferrer_, timeStamp_);
                campaignInfo_ =
                    campaign_->getCampaignInformation(info_->locationSearch(), noSessionInformation_);
                debug_->info("campaignInfo: " + campaignInfo_->toURLString(), kAdvanced);
            }
        }
        // Both objects are created even when tracking is off, so trackEvent and sendXEvent can
        // always dereference them after construction.
        x10Module_ = std::make_unique<X10>();
        eventTracker_ = std::make_unique<X10>();
        hasInitData_ = true;
    }
    if (config_->hasSiteOverlay) debug_->warning("Site Overlay is not supported");
    if (debug_->verbose())
        debug_->info("_initData (misc)\nplayer version: " + info_->playerVersion().toString(4) +
                         "\nprotocol: " + info_->protocol().toString() + "\ndefault domain name (auto): \"" +
                         info_->domainName() + "\"" + "\nlanguage: " + info_->language() + "\ndomain hash: " +
                         num(getDomainHash()) + "\nuser-agent: " + info_->userAgent().toString(),
                     kGeek);
}

void Tracker::handleCookie() {
    // A visitor record without a usable session id is as good as none: start the visitor afresh.
    const bool usableVisitor =
        buffer_->hasUTMA() && !buffer_->utma().isEmpty() && buffer_->utma().sessionId() > 0;
    // When no usable visitor record exists, a new one is written: a fresh session id, and first,
    // last and current time all set to now, which makes this visitor's first session.
    if (!usableVisitor) {
        debug_->info("create a new utma", kAdvanced);
        UTMA& a = buffer_->utma();
        a.setDomainHash(domainHash_);
        a.setSessionId(getUniqueSessionId());
        a.setFirstTime(timeStamp_);
        a.setLastTime(timeStamp_);
        a.setCurrentTime(timeStamp_);
        a.setSessionCount(1);
        if (debug_->verbose()) debug_->info(a.toString(), kGeek);
        noSessionInformation_ = true;
        isNewVisitor_ = true;
    } else {
        // A known visitor with either session record missing counts as starting a new session.
        // updateUTMA moves its times forward.
        if (!buffer_->hasUTMB() || !buffer_->hasUTMC()) {
            buffer_->updateUTMA(timeStamp_);
            noSessionInformation_ = true;
        }
        if (debug_->verbose()) debug_->info("from cookie " + buffer_->utma().toString(), kGeek);
    }

    // Page values are used only when the page's domain hash text equals this tracker's hash. When
    // dh is absent the values never match, so nothing is overridden.
    if (pageGlobals_->pageGlobal() && pageGlobals_->dh() == num(domainHash_)) {
        UTMA& a = buffer_->utma();
        const auto sid = pageGlobals_->sid();
        if (sid && !sid->empty()) {
            // The page sid replaces the current time before the session record below defaults its
            // last time, so that default picks up the page's value.
            a.setCurrentTime(platform::stringToNumber(*sid));
            if (debug_->verbose())
                debug_->info("page sid found\nOverride currentTime(" + num(a.currentTime()) +
                                 ") from page sid(" + num(platform::stringToNumber(*sid)) + ")",
                             kGeek);
        }
        // Only a new visitor takes the page's last time and visitor id. A visitor read from
        // storage keeps its own.
        if (isNewVisitor_) {
            if (sid && !sid->empty()) {
                a.setLastTime(platform::stringToNumber(*sid));
                if (debug_->verbose())
                    debug_->info("page sid found (new visitor)\nOverride lastTime(" + num(a.lastTime()) +
                                     ") from page sid(" + num(platform::stringToNumber(*sid)) + ")",
                                 kGeek);
            }
            const auto vid = pageGlobals_->vid();
            if (vid && !vid->empty()) {
                // The vid is "sessionId.firstTime". For example, "123.456" gives session id 123
                // and first time 456. With no dot, the first time becomes NaN.
                const auto pieces = splitText(*vid, ".");
                const double first = platform::stringToNumber(pieces[0]);
                const double second = pieces.size() > 1 ? platform::stringToNumber(pieces[1]) : NAN;
                a.setSessionId(first);
                a.setFirstTime(second);
                if (debug_->verbose())
                    debug_->info("page vid found (new visitor)\nOverride sessionId(" + num(a.sessionId()) +
                                     ") from page vid(" + num(first) + ")\nOverride firstTime(" +
                                     num(a.firstTime()) + ") from page vid(" + num(second) + ")",
                                 kGeek);
            }
            if (debug_->verbose()) debug_->info("page globals modified : " + a.toString(), kGeek);
        }
    }

    UTMB& b = buffer_->utmb();
    b.setDomainHash(domainHash_);
    // NaN marks a field that was never set. Only those fields get defaults, so values read from
    // storage survive.
    if (std::isnan(b.trackCount())) b.setTrackCount(0);
    if (std::isnan(b.token())) b.setToken(config_->tokenCliff);
    if (std::isnan(b.lastTime())) b.setLastTime(buffer_->utma().currentTime());
    buffer_->utmc().setDomainHash(domainHash_);
    if (debug_->verbose()) {
        debug_->info(b.toString(), kAdvanced);
        debug_->info(buffer_->utmc().toString(), kAdvanced);
    }
}

bool Tracker::doTracking() {
    const Protocols& p = info_->protocol();
    // Protocols are compared by address. A page served as file or none is tracked, like a search
    // page, only when allowLocalTracking is on.
    if (&p != &Protocols::file && &p != &Protocols::none && isNotWebSearch()) return true;
    return config_->allowLocalTracking;
}

// Returns false only when the domain holds all three markers, the cookie path is "/" and the
// charity marker is absent. The first marker contains the other two, so in practice it decides the
// result.
bool Tracker::isNotWebSearch() const {
    const std::string& d = config_->domainName;
    const bool contains[] = {d.find(kSearchHost) != std::string::npos,
                             d.find(kSearchLabel) != std::string::npos,
                             d.find(kSearchName) != std::string::npos};
    return !contains[0] || !contains[1] || !contains[2] || config_->cookiePath != "/" ||
           d.find(kSearchCharity) != std::string::npos;
}

// The visitor's session id also serves as its sampling code.
double Tracker::visitCode() {
    if (debug_->verbose()) debug_->info("visitCode: " + num(buffer_->utma().sessionId()), kGeek);
    return buffer_->utma().sessionId();
}

bool Tracker::takeSample() {
    if (debug_->verbose())
        debug_->info("takeSample: (" + num(std::fmod(visitCode(), 10000)) + ") < (" +
                         num(config_->sampleRate() * 10000) + ")",
                     kGeek);
    // A visitor is sampled when its id modulo 10000 is below rate × 10000. For example, id
    // 2147483647 gives 3647, which a rate of 0.5 (5000) accepts. A NaN id never passes.
    return std::fmod(visitCode(), 10000) < config_->sampleRate() * 10000;
}

void Tracker::updateDomainName() {
    Domain& domain = config_->domain();
    if (domain.mode() == &DomainNameMode::automatic) {
        std::string name = info_->domainName();
        if (startsWithText(name, "www.")) name = name.substr(4);
        domain.setName(name);
    }
    // The name is always lower-cased, so the hash does not depend on the case used.
    config_->domainName = toLowerText(domain.name());
    debug_->info("domain name: " + config_->domainName, kAdvanced);
}

double Tracker::getDomainHash() {
    // With no name, or in none mode, the hash is 1 and the name is cleared, so later hits carry no
    // domain.
    if (config_->domainName.empty() || config_->domain().mode() == &DomainNameMode::none) {
        config_->domainName.clear();
        return 1;
    }
    // The name is recomputed before hashing, so a setDomainName made after construction is
    // reflected.
    updateDomainName();
    return config_->allowDomainHash ? Utils::generateHash(config_->domainName) : 1;
}

double Tracker::generateUserDataHash() {
    // The source is a fixed concatenation of environment values; an absent platform reads as
    // "null" and the screen reads as width "x" height followed by colour depth. Any change to the
    // order or format changes every new visitor's hash.
    std::string text =
        info_->appName() + num(info_->appVersion().valueOf()) + info_->language() +
        info_->platform().value_or("null") + info_->userAgent().toString() +
        (num(info_->screenWidth()) + "x" + num(info_->screenHeight()) + info_->screenColorDepth()) +
        info_->referrer();
    return Utils::generateHash(text);
}

double Tracker::getUniqueSessionId() {
    // Zero would read as "no session id" at the next start; draw again in that (rare) case.
    double id = 0;
    // The XOR can be negative or zero, and so can the product. The loop draws again until the id
    // is positive, since handleCookie treats an id of 0 or less as no visitor. For example, an XOR
    // of 1 gives 2147483647.
    while (id <= 0) {
        const std::int32_t r = Utils::generate32bitRandom();
        const std::int32_t h = platform::toInt32(generateUserDataHash());
        id = static_cast<double>(r ^ h) * 2147483647.0;
    }
    debug_->info("Session ID: " + num(id), kGeek);
    return id;
}

std::string Tracker::formatReferrer() {
    std::string ref = info_->referrer();
    // A missing referrer, or one that is only "localhost", is written as "-".
    if (ref.empty() || ref == "localhost") {
        ref = "-";
    } else {
        const std::string domain = info_->domainName();
        const URL r(ref);
        const URL d("http://" + domain);
        // A referral from this same host is not an external referrer. It returns at once and skips
        // the log line.
        if (r.hostName() == domain) return "-";
        // A link from another subdomain of the same domain is written as "0".
        if (d.domain() == r.domain() && d.subDomain() != r.subDomain()) ref = "0";
        if (startsWithText(ref, "[")) ref = "-";
    }
    debug_->info("formated referrer: " + ref, kAdvanced);
    return ref;
}

// Builds the browser and campaign info missing when initData ran without tracking. Calling it
// again changes nothing.
void Tracker::ensureHitParts() {
    if (!browserInfo_) browserInfo_ = std::make_unique<BrowserInfo>(config_, info_);
    if (config_->campaignTracking && !campaignInfo_) {
        if (!campaign_)
            campaign_ = std::make_unique<CampaignManager>(config_, debug_, *buffer_, domainHash_,
                                                          formatedReferrer_, timeStamp_);
        campaignInfo_ = campaign_->getCampaignInformation(info_->locationSearch(), noSessionInformation_);
    }
}

Variables Tracker::renderMetricsSearchVariables(const std::string& pageURL) {
    ensureHitParts();
    Variables list;
    list.URIencode = true;
    const DocumentInfo doc(config_, info_, formatedReferrer_, pageURL, pageGlobals_);
    debug_->info("docInfo: " + doc.toURLString(), kGeek);
    Variables campaign;
    // Without campaign tracking the campaign part stays an empty Variables.
    if (config_->campaignTracking) campaign = campaignInfo_->toVariables();
    const Variables browser = browserInfo_->toVariables();
    const Variables document = doc.toVariables();
    // Parts are joined in this order: document, browser, campaign.
    list.join(document, browser, campaign);
    return list;
}

// The sample test comes first, so unsampled visitors build nothing.
void Tracker::trackMetrics(const std::string& pageURL) {
    if (!takeSample()) return;
    Variables list;
    list.URIencode = true;
    Variables extra;
    // Event data collected before this call is attached ahead of the page variables.
    if (x10Module_ && x10Module_->hasData()) extra = EventInfo(false, *x10Module_).toVariables();
    list.join(extra, renderMetricsSearchVariables(pageURL));
    gifRequest_->send(account_, &list, false, false);
}

void Tracker::trackPageview(const std::string& pageURL) {
    report("trackPageview( " + pageURL + " )");
    if (doTracking()) {
        initData();
        trackMetrics(pageURL);
        // After the first pageview, later hits are no longer treated as starting without session
        // information.
        noSessionInformation_ = false;
    } else {
        debug_->warning("trackPageview( " + pageURL + " ) failed");
    }
}

bool Tracker::trackEvent(const OptionalText& category, const OptionalText& action, const OptionalText& label,
                         double value) {
    bool result = true;
    std::string args = textOrNull(category) + ", " + textOrNull(action);
    // Only a category or action that is present but empty fails here. An absent one compares
    // unequal to "".
    if (category == "" || action == "") {
        debug_->warning("event tracking call is not valid, failed!\ncategory: " + textOrNull(category) +
                            "\naction: " + textOrNull(action),
                        kGeek);
        result = false;
    } else {
        X10& data = *eventTracker_;
        // The event project's keys and values are cleared first, so nothing from an earlier event
        // is sent with this one.
        data.clearKey(EVENT_TRACKER_PROJECT_ID);
        data.clearValue(EVENT_TRACKER_PROJECT_ID);
        data.setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_OBJECT_NAME_KEY_NUM, category);
        result = data.setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_TYPE_KEY_NUM, action);
        // The value is recorded only along with a non-empty label. A NaN value is left out.
        if (label && !label->empty()) {
            result = data.setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_LABEL_KEY_NUM, label);
            args += ", " + *label;
            if (!std::isnan(value)) {
                result = data.setValue(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_VALUE_VALUE_NUM, value);
                args += ", " + num(value);
            }
        }
        // The event is sent only when the last key or value call succeeded.
        if (result) {
            debug_->info("valid event tracking call\ncategory: " + textOrNull(category) +
                             "\naction: " + textOrNull(action),
                         kGeek);
            sendXEvent(eventTracker_.get());
        }
    }
    // The report lists only the arguments that were actually used.
    report("trackEvent( " + args + " )");
    return result;
}

void Tracker::sendXEvent(const X10* tracker) {
    // initData also refreshes the session records before the sample test.
    initData();
    if (!takeSample()) return;
    Variables list;
    list.URIencode = true;
    // The event variables are joined before the page variables. The page URL is empty because no
    // page is given for an event.
    list.join(EventInfo(true, *x10Module_, tracker).toVariables(), renderMetricsSearchVariables(""));
    gifRequest_->send(account_, &list, false, true);
}

void Tracker::setVar(const std::string& newVal) {
    // Empty values, and calls on the service's own search pages, are refused before any state
    // changes.
    if (newVal.empty() || !isNotWebSearch()) {
        debug_->warning("setVar \"" + newVal + "\" is ignored");
        return;
    }
    initData();
    buffer_->utmv().setDomainHash(domainHash_);
    buffer_->utmv().setValue(newVal);
    if (debug_->verbose()) debug_->info(buffer_->utmv().toString(), kGeek);
    report("setVar( " + newVal + " )");
    // The visitor variable is stored whatever the sample result is. Only the request with utmt=var
    // depends on sampling.
    if (takeSample()) {
        Variables list;
        list.set("utmt", "var");
        gifRequest_->send(account_, &list, false, false);
    }
}

std::string Tracker::getAccount() {
    report("getAccount()");
    return account_;
}

std::string Tracker::getVersion() {
    report("getVersion()");
    return config_->version();
}

void Tracker::resetSession() {
    report("resetSession()");
    buffer_->resetCurrentSession();
}

void Tracker::setSampleRate(double newRate) {
    // NaN is refused like a negative rate: it would make every visitor fail the sampling.
    if (newRate < 0 || std::isnan(newRate))
        debug_->warning("sample rate can not be negative, ignoring value.");
    else
        config_->setSampleRate(newRate);
    // The report shows the rate in force, so a refused value appears as the previous rate.
    report("setSampleRate( " + num(config_->sampleRate()) + " )");
}

void Tracker::setSessionTimeout(int newTimeout) {
    config_->sessionTimeout = newTimeout;
    report("setSessionTimeout( " + num(config_->sessionTimeout) + " )");
}

void Tracker::setCookieTimeout(int newDefaultTimeout) {
    config_->conversionTimeout = newDefaultTimeout;
    report("setCookieTimeout( " + num(config_->conversionTimeout) + " )");
}

void Tracker::setAllowAnchor(bool enable) {
    config_->allowAnchor = enable;
    report("setAllowAnchor( " + boolText(config_->allowAnchor) + " )");
}

void Tracker::setAllowHash(bool enable) {
    config_->allowDomainHash = enable;
    report("setAllowHash( " + boolText(config_->allowDomainHash) + " )");
}

void Tracker::setAllowLinker(bool enable) {
    config_->allowLinker = enable;
    report("setAllowLinker( " + boolText(config_->allowLinker) + " )");
}

void Tracker::setCampaignTrack(bool enable) {
    config_->campaignTracking = enable;
    report("setCampaignTrack( " + boolText(config_->campaignTracking) + " )");
}

void Tracker::setClientInfo(bool enable) {
    config_->detectClientInfo = enable;
    report("setClientInfo( " + boolText(config_->detectClientInfo) + " )");
}

void Tracker::setDetectPlayer(bool enable) {
    config_->detectPlayer = enable;
    report("setDetectPlayer( " + boolText(config_->detectPlayer) + " )");
}

void Tracker::setDetectTitle(bool enable) {
    config_->detectTitle = enable;
    report("setDetectTitle( " + boolText(config_->detectTitle) + " )");
}

bool Tracker::getClientInfo() {
    report("getClientInfo()");
    return config_->detectClientInfo;
}

bool Tracker::getDetectPlayer() {
    report("getDetectPlayer()");
    return config_->detectPlayer;
}

bool Tracker::getDetectTitle() {
    report("getDetectTitle()");
    return config_->detectTitle;
}

void Tracker::setCookiePath(const std::string& newCookiePath) {
    config_->cookiePath = newCookiePath;
    report("setCookiePath( " + config_->cookiePath + " )");
}

void Tracker::setLocalGifPath(const std::string& path) {
    config_->localGIFpath = path;
    report("setLocalGifPath( " + config_->localGIFpath + " )");
}

std::string Tracker::getLocalGifPath() {
    report("getLocalGifPath()");
    return config_->localGIFpath;
}

const ServerOperationMode* Tracker::getServiceMode() {
    report("getServiceMode()");
    return config_->serverMode;
}

void Tracker::setLocalServerMode() {
    config_->serverMode = &ServerOperationMode::local;
    report("setLocalServerMode()");
}

void Tracker::setRemoteServerMode() {
    config_->serverMode = &ServerOperationMode::remote;
    report("setRemoteServerMode()");
}

void Tracker::setLocalRemoteServerMode() {
    config_->serverMode = &ServerOperationMode::both;
    report("setLocalRemoteServerMode()");
}

namespace {
// Builds the report text and adds the configuration field name in geek mode. For example,
// setCampNameKey("cn") gives "setCampNameKey( cn ) [UCCN]".
std::string keyReport(const char* op, const std::string& value, const char* field,
                      const DebugConfiguration& debug) {
    std::string text = std::string(op) + "( " + value + " )";
    if (debug.mode() == &VisualDebugMode::geek) text += std::string(" [") + field + "]";
    return text;
}
}  // namespace

void Tracker::setCampContentKey(const std::string& key) {
    config_->campaignKey.UCCT = key;
    report(keyReport("setCampContentKey", config_->campaignKey.UCCT, "UCCT", *debug_));
}

void Tracker::setCampMediumKey(const std::string& key) {
    config_->campaignKey.UCMD = key;
    report(keyReport("setCampMediumKey", config_->campaignKey.UCMD, "UCMD", *debug_));
}

void Tracker::setCampNameKey(const std::string& key) {
    config_->campaignKey.UCCN = key;
    report(keyReport("setCampNameKey", config_->campaignKey.UCCN, "UCCN", *debug_));
}

void Tracker::setCampNOKey(const std::string& key) {
    config_->campaignKey.UCNO = key;
    report(keyReport("setCampNOKey", config_->campaignKey.UCNO, "UCNO", *debug_));
}

void Tracker::setCampSourceKey(const std::string& key) {
    config_->campaignKey.UCSR = key;
    report(keyReport("setCampSourceKey", config_->campaignKey.UCSR, "UCSR", *debug_));
}

void Tracker::setCampTermKey(const std::string& key) {
    config_->campaignKey.UCTR = key;
    report(keyReport("setCampTermKey", config_->campaignKey.UCTR, "UCTR", *debug_));
}

void Tracker::setDomainName(const std::string& newDomainName) {
    Domain& domain = config_->domain();
    // "auto" and "none" are reserved words. Any other text becomes a custom domain name.
    if (newDomainName == "auto") {
        domain.setMode(&DomainNameMode::automatic);
    } else if (newDomainName == "none") {
        domain.setMode(&DomainNameMode::none);
    } else {
        domain.setMode(&DomainNameMode::custom);
        domain.setName(newDomainName);
    }
    // In none mode the name stays in the configuration until getDomainHash clears it.
    updateDomainName();
    report("setDomainName( " + config_->domainName + " )");
}

void Tracker::addOrganic(const std::string& engine, const std::string& keyword) {
    report("addOrganic( " + engine + ", " + keyword + " )");
    // A duplicate engine and keyword is dropped or throws OrganicError, depending on the session's
    // throwErrors switch, and the report has already been written.
    config_->organic().addSource(engine, keyword);
}

void Tracker::addIgnoredOrganic(const std::string& keyword) {
    report("addIgnoredOrganic( " + keyword + " )");
    config_->organic().addIgnoredKeyword(keyword);
}

void Tracker::addIgnoredRef(const std::string& referrer) {
    report("addIgnoredRef( " + referrer + " )");
    config_->organic().addIgnoredReferral(referrer);
}

void Tracker::clearOrganic() {
    report("clearOrganic()");
    // Only the engines are cleared. The ignored keywords and referrals stay.
    config_->organic().clearEngines();
}

void Tracker::clearIgnoredOrganic() {
    report("clearIgnoredOrganic()");
    config_->organic().clearIgnoredKeywords();
}

void Tracker::clearIgnoredRef() {
    report("clearIgnoredRef()");
    config_->organic().clearIgnoredReferrals();
}

std::shared_ptr<EventTracker> Tracker::createEventTracker(const std::string& objName) {
    report("createEventTracker( " + objName + " )");
    // weak_from_this is empty unless this Tracker is owned by a shared_ptr, and then the event
    // tracker has no way to reach it.
    return std::make_shared<EventTracker>(objName, weak_from_this());
}

void Tracker::link(const std::string& targetUrl, bool useHash) {
    debug_->warning("link( " + targetUrl + ", " + boolText(useHash) + " ) not implemented");
}

void Tracker::linkByPost(const platform::Value& formObject, bool useHash) {
    debug_->warning("linkByPost( " + formObject.toString() + ", " + boolText(useHash) + " ) not implemented");
}

void Tracker::cookiePathCopy(const std::string& newPath) {
    debug_->warning("cookiePathCopy( " + newPath + " ) not implemented");
}

platform::Value Tracker::addTrans(const std::string& orderId, const std::string& affiliation, double total,
                                  double tax, double shipping, const std::string& city,
                                  const std::string& state, const std::string& country) {
    debug_->warning("addTrans( " + orderId + ", " + affiliation + ", " + num(total) + ", " + num(tax) + ", " +
                    num(shipping) + ", " + city + ", " + state + ", " + country + " ) not implemented");
    return platform::Value(nullptr);
}

void Tracker::addItem(const std::string& item, const std::string& sku, const std::string& name,
                      const std::string& category, double price, int quantity) {
    debug_->warning("addItem( " + item + ", " + sku + ", " + name + ", " + category + ", " + num(price) +
                    ", " + std::to_string(quantity) + " ) not implemented");
}

void Tracker::trackTrans() {
    debug_->warning("trackTrans() not implemented");
}

}  // namespace analytics
