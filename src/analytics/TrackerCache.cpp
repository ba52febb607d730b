/*
 * Records AnalyticsAPI calls as a name plus a list of platform::Value arguments in a FIFO deque,
 * then replays them onto a real tracker when flush is called. A static name-to-lambda table turns
 * the stored Values back into typed arguments, and missing arguments fall back to neutral
 * defaults. Calls that must return a real answer at once are never queued. They either return a
 * neutral value or throw IllegalOperationError, depending on a flag kept in the current platform
 * session.
 */
#include "analytics/TrackerCache.h"

#include <functional>
#include <unordered_map>

#include "platform/core/Session.h"

namespace analytics {

namespace {

// Session-scoped state reached through Session::part; throwError starts false, so by default
// queries answer with neutral values instead of throwing.
struct CacheSwitch {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    bool throwError = false;
};

using platform::Value;
using Args = std::vector<Value>;
using Replay = std::function<void(AnalyticsAPI&, const Args&)>;

// Out-of-range index gives an empty string, like the other readers below that return false, NaN, 0
// or nullopt, so a short argument list never reads past the vector.
std::string text(const Args& a, std::size_t i) {
    return i < a.size() ? a[i].toString() : std::string();
}
bool flag(const Args& a, std::size_t i) {
    return i < a.size() && a[i].toBoolean();
}
double number(const Args& a, std::size_t i) {
    return i < a.size() ? a[i].toNumber() : NAN;
}
int integer(const Args& a, std::size_t i) {
    return i < a.size() ? a[i].toInt32() : 0;
}
// A null or undefined Value becomes nullopt, which undoes fromOptional. For example,
// trackEvent(nullopt, "play") is stored as {null, "play", null, NaN} and replays as (nullopt,
// "play", nullopt, NaN).
OptionalText optionalText(const Args& a, std::size_t i) {
    if (i >= a.size() || a[i].isNullish()) return std::nullopt;
    return a[i].toString();
}
// Absent text is stored as a null Value so that optionalText can recognise it with isNullish
// during replay.
Value fromOptional(const OptionalText& t) {
    return t ? Value(*t) : Value(nullptr);
}

// How a recorded call is replayed, by operation name.
const std::unordered_map<std::string, Replay>& replays() {
    // Built once on first use; C++ guarantees thread-safe initialisation of this function-local
    // static. Keys must match the names passed to enqueue exactly. addTrans, createEventTracker
    // and the getters have no entry because they are never queued.
    static const std::unordered_map<std::string, Replay> table = {
        {"resetSession", [](AnalyticsAPI& t, const Args&) { t.resetSession(); }},
        {"trackTrans", [](AnalyticsAPI& t, const Args&) { t.trackTrans(); }},
        {"clearIgnoredOrganic", [](AnalyticsAPI& t, const Args&) { t.clearIgnoredOrganic(); }},
        {"clearIgnoredRef", [](AnalyticsAPI& t, const Args&) { t.clearIgnoredRef(); }},
        {"clearOrganic", [](AnalyticsAPI& t, const Args&) { t.clearOrganic(); }},
        {"setLocalRemoteServerMode", [](AnalyticsAPI& t, const Args&) { t.setLocalRemoteServerMode(); }},
        {"setLocalServerMode", [](AnalyticsAPI& t, const Args&) { t.setLocalServerMode(); }},
        {"setRemoteServerMode", [](AnalyticsAPI& t, const Args&) { t.setRemoteServerMode(); }},
        {"setSampleRate", [](AnalyticsAPI& t, const Args& a) { t.setSampleRate(number(a, 0)); }},
        {"setSessionTimeout", [](AnalyticsAPI& t, const Args& a) { t.setSessionTimeout(integer(a, 0)); }},
        {"setVar", [](AnalyticsAPI& t, const Args& a) { t.setVar(text(a, 0)); }},
        {"trackPageview", [](AnalyticsAPI& t, const Args& a) { t.trackPageview(text(a, 0)); }},
        {"setAllowAnchor", [](AnalyticsAPI& t, const Args& a) { t.setAllowAnchor(flag(a, 0)); }},
        {"setCampContentKey", [](AnalyticsAPI& t, const Args& a) { t.setCampContentKey(text(a, 0)); }},
        {"setCampMediumKey", [](AnalyticsAPI& t, const Args& a) { t.setCampMediumKey(text(a, 0)); }},
        {"setCampNameKey", [](AnalyticsAPI& t, const Args& a) { t.setCampNameKey(text(a, 0)); }},
        {"setCampNOKey", [](AnalyticsAPI& t, const Args& a) { t.setCampNOKey(text(a, 0)); }},
        {"setCampSourceKey", [](AnalyticsAPI& t, const Args& a) { t.setCampSourceKey(text(a, 0)); }},
        {"setCampTermKey", [](AnalyticsAPI& t, const Args& a) { t.setCampTermKey(text(a, 0)); }},
        {"setCampaignTrack", [](AnalyticsAPI& t, const Args& a) { t.setCampaignTrack(flag(a, 0)); }},
        {"setCookieTimeout", [](AnalyticsAPI& t, const Args& a) { t.setCookieTimeout(integer(a, 0)); }},
        {"cookiePathCopy", [](AnalyticsAPI& t, const Args& a) { t.cookiePathCopy(text(a, 0)); }},
        {"setAllowHash", [](AnalyticsAPI& t, const Args& a) { t.setAllowHash(flag(a, 0)); }},
        {"setAllowLinker", [](AnalyticsAPI& t, const Args& a) { t.setAllowLinker(flag(a, 0)); }},
        {"setCookiePath", [](AnalyticsAPI& t, const Args& a) { t.setCookiePath(text(a, 0)); }},
        {"setDomainName", [](AnalyticsAPI& t, const Args& a) { t.setDomainName(text(a, 0)); }},
        {"addIgnoredOrganic", [](AnalyticsAPI& t, const Args& a) { t.addIgnoredOrganic(text(a, 0)); }},
        {"addIgnoredRef", [](AnalyticsAPI& t, const Args& a) { t.addIgnoredRef(text(a, 0)); }},
        {"setClientInfo", [](AnalyticsAPI& t, const Args& a) { t.setClientInfo(flag(a, 0)); }},
        {"setDetectPlayer", [](AnalyticsAPI& t, const Args& a) { t.setDetectPlayer(flag(a, 0)); }},
        {"setDetectTitle", [](AnalyticsAPI& t, const Args& a) { t.setDetectTitle(flag(a, 0)); }},
        {"setLocalGifPath", [](AnalyticsAPI& t, const Args& a) { t.setLocalGifPath(text(a, 0)); }},
        {"link", [](AnalyticsAPI& t, const Args& a) { t.link(text(a, 0), flag(a, 1)); }},
        {"linkByPost",
         [](AnalyticsAPI& t, const Args& a) { t.linkByPost(a.empty() ? Value() : a[0], flag(a, 1)); }},
        {"addOrganic", [](AnalyticsAPI& t, const Args& a) { t.addOrganic(text(a, 0), text(a, 1)); }},
        {"addItem",
         [](AnalyticsAPI& t, const Args& a) {
             // Argument positions follow the order in which addItem enqueues them: four texts,
             // then price, then quantity; a missing price replays as NaN and a missing quantity as
             // 0.
             t.addItem(text(a, 0), text(a, 1), text(a, 2), text(a, 3), number(a, 4), integer(a, 5));
         }},
        {"trackEvent",
         [](AnalyticsAPI& t, const Args& a) {
             // Positions 0 to 2 go through optionalText so that recorded nulls come back as
             // nullopt rather than the text of a null Value.
             t.trackEvent(optionalText(a, 0), optionalText(a, 1), optionalText(a, 2), number(a, 3));
         }},
    };
    return table;
}

}  // namespace

// Returns a reference into the current session's CacheSwitch, so assigning to the result changes
// the behaviour for that session only.
bool& TrackerCache::CACHE_THROW_ERROR() {
    return platform::Session::current().part<CacheSwitch>().throwError;
}

// A nullopt name stores nothing and returns false; each member below passes a literal name, so
// they always enqueue. The argument vector is moved into the record rather than copied.
bool TrackerCache::enqueue(const std::optional<std::string>& name, std::vector<platform::Value> args) {
    if (!name) return false;
    ar_.push_back({*name, std::move(args)});
    return true;
}

void TrackerCache::flush() {
    // With no target or nothing queued this does nothing, and any records stay queued for a later
    // flush.
    if (!tracker || ar_.empty()) return;
    // Calls recorded while the replay runs stay for a later flush.
    const std::size_t count = ar_.size();
    // The count is fixed before the loop. If replay queues new calls on this cache, they stay
    // queued; for example, 3 queued calls that add 1 during replay leave 1 behind.
    for (std::size_t i = 0; i < count; ++i) {
        // The record is popped before it is replayed, so if a replay throws, that record is
        // already gone while the later ones remain queued.
        CallRecord record = std::move(ar_.front());
        ar_.pop_front();
        auto it = replays().find(record.name);
        // A name missing from the table is dropped silently.
        if (it != replays().end()) it->second(*tracker, record.args);
    }
}

// Returns a copy of the oldest record and leaves the queue unchanged; returns nullopt when the
// queue is empty.
std::optional<TrackerCache::CallRecord> TrackerCache::element() const {
    if (ar_.empty()) return std::nullopt;
    return ar_.front();
}

// Throws only while the session flag is on; otherwise it returns and the caller supplies its
// neutral value.
void TrackerCache::notReady(const char* operation) const {
    if (CACHE_THROW_ERROR())
        throw IllegalOperationError(std::string("The tracker is not ready and you can use the '") +
                                    operation + "' method for the moment.");
}

// The comma operator runs notReady first and then yields ""; if notReady throws, nothing is
// returned.
std::string TrackerCache::getAccount() {
    return notReady("getAccount"), "";
}
std::string TrackerCache::getVersion() {
    return notReady("getVersion"), "";
}
std::string TrackerCache::getLocalGifPath() {
    return notReady("getLocalGifPath"), "";
}
bool TrackerCache::getClientInfo() {
    return notReady("getClientInfo"), false;
}
bool TrackerCache::getDetectPlayer() {
    return notReady("getDetectPlayer"), false;
}
bool TrackerCache::getDetectTitle() {
    return notReady("getDetectTitle"), false;
}
const ServerOperationMode* TrackerCache::getServiceMode() {
    return notReady("getServiceMode"), nullptr;
}
// The arguments are discarded and not queued, so this transaction is never replayed; the result is
// a null Value.
platform::Value TrackerCache::addTrans(const std::string&, const std::string&, double, double, double,
                                       const std::string&, const std::string&, const std::string&) {
    notReady("addTrans");
    return platform::Value(nullptr);
}
// Callers receive nullptr while the back end is missing and must check for it before use.
std::shared_ptr<EventTracker> TrackerCache::createEventTracker(const std::string&) {
    notReady("createEventTracker");
    return nullptr;
}

// Operations without parameters store a record with an empty argument list.
void TrackerCache::resetSession() {
    enqueue("resetSession");
}
void TrackerCache::trackTrans() {
    enqueue("trackTrans");
}
void TrackerCache::clearIgnoredOrganic() {
    enqueue("clearIgnoredOrganic");
}
void TrackerCache::clearIgnoredRef() {
    enqueue("clearIgnoredRef");
}
void TrackerCache::clearOrganic() {
    enqueue("clearOrganic");
}
void TrackerCache::setLocalRemoteServerMode() {
    enqueue("setLocalRemoteServerMode");
}
void TrackerCache::setLocalServerMode() {
    enqueue("setLocalServerMode");
}
void TrackerCache::setRemoteServerMode() {
    enqueue("setRemoteServerMode");
}
// {v} builds a one-element Value list, which the replay reads back at index 0.
void TrackerCache::setSampleRate(double v) {
    enqueue("setSampleRate", {v});
}
void TrackerCache::setSessionTimeout(int v) {
    enqueue("setSessionTimeout", {v});
}
void TrackerCache::setVar(const std::string& v) {
    enqueue("setVar", {v});
}
// The default empty URL is stored as "" and replayed as "", so the back end sees the same empty
// page URL.
void TrackerCache::trackPageview(const std::string& v) {
    enqueue("trackPageview", {v});
}
void TrackerCache::setAllowAnchor(bool v) {
    enqueue("setAllowAnchor", {v});
}
void TrackerCache::setCampContentKey(const std::string& v) {
    enqueue("setCampContentKey", {v});
}
void TrackerCache::setCampMediumKey(const std::string& v) {
    enqueue("setCampMediumKey", {v});
}
void TrackerCache::setCampNameKey(const std::string& v) {
    enqueue("setCampNameKey", {v});
}
void TrackerCache::setCampNOKey(const std::string& v) {
    enqueue("setCampNOKey", {v});
}
void TrackerCache::setCampSourceKey(const std::string& v) {
    enqueue("setCampSourceKey", {v});
}
void TrackerCache::setCampTermKey(const std::string& v) {
    enqueue("setCampTermKey", {v});
}
void TrackerCache::setCampaignTrack(bool v) {
    enqueue("setCampaignTrack", {v});
}
void TrackerCache::setCookieTimeout(int v) {
    enqueue("setCookieTimeout", {v});
}
void TrackerCache::cookiePathCopy(const std::string& v) {
    enqueue("cookiePathCopy", {v});
}
void TrackerCache::setAllowHash(bool v) {
    enqueue("setAllowHash", {v});
}
void TrackerCache::setAllowLinker(bool v) {
    enqueue("setAllowLinker", {v});
}
void TrackerCache::setCookiePath(const std::string& v) {
    enqueue("setCookiePath", {v});
}
void TrackerCache::setDomainName(const std::string& v) {
    enqueue("setDomainName", {v});
}
void TrackerCache::addIgnoredOrganic(const std::string& v) {
    enqueue("addIgnoredOrganic", {v});
}
void TrackerCache::addIgnoredRef(const std::string& v) {
    enqueue("addIgnoredRef", {v});
}
void TrackerCache::setClientInfo(bool v) {
    enqueue("setClientInfo", {v});
}
void TrackerCache::setDetectPlayer(bool v) {
    enqueue("setDetectPlayer", {v});
}
void TrackerCache::setDetectTitle(bool v) {
    enqueue("setDetectTitle", {v});
}
void TrackerCache::setLocalGifPath(const std::string& v) {
    enqueue("setLocalGifPath", {v});
}
void TrackerCache::link(const std::string& url, bool useHash) {
    enqueue("link", {url, useHash});
}
// The form Value itself is kept in the record and handed back as a[0] on replay.
void TrackerCache::linkByPost(const platform::Value& form, bool useHash) {
    enqueue("linkByPost", {form, useHash});
}
void TrackerCache::addOrganic(const std::string& engine, const std::string& keyword) {
    enqueue("addOrganic", {engine, keyword});
}
void TrackerCache::addItem(const std::string& item, const std::string& sku, const std::string& name,
                           const std::string& category, double price, int quantity) {
    enqueue("addItem", {item, sku, name, category, price, quantity});
}

// Returns true as soon as the call is queued, before any event has been sent; absent texts are
// recorded as null Values.
bool TrackerCache::trackEvent(const OptionalText& category, const OptionalText& action,
                              const OptionalText& label, double value) {
    enqueue("trackEvent", {fromOptional(category), fromOptional(action), fromOptional(label), value});
    return true;
}

}  // namespace analytics
