/*
 * Implements the application-facing tracker as a facade over a back end held in tracker_, which
 * starts out as a TrackerCache queue. The constructor runs the build at once when the session's
 * autobuild setting is on; otherwise build() must be called. The build picks the standalone or
 * bridge back end by mode and replays any queued calls on it. It then installs that back end,
 * marks the tracker ready and dispatches a ready event. Every tracking call forwards to tracker_,
 * and the standalone buffer is saved on deactivation, at process exit and in the destructor.
 */
#include "analytics/AppTracker.h"

#include "analytics/API.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/Bridge.h"
#include "analytics/Tracker.h"
#include "analytics/visual/Layout.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/system/ExitHooks.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {
// The class settings of the session: its end brings them back.
struct AppTrackerSettings {
    // This part belongs to the Game tier of the session; a fresh part has autobuild on and no
    // bridge factory.
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    bool autobuild = true;
    AppTracker::BridgeFactory bridgeFactory;
};
// Each call looks the part up in the current session, so the settings used are those of whichever
// session is current at call time.
AppTrackerSettings& settings() {
    return platform::Session::current().part<AppTrackerSettings>();
}
AppTracker::BridgeFactory& installedBridgeFactory() {
    return settings().bridgeFactory;
}
}  // namespace

// Returned by reference so callers can change it in place. Only trackers constructed after the
// change are affected, because the constructor reads it once.
bool& AppTracker::autobuild() {
    return settings().autobuild;
}

const Version& AppTracker::version() {
    return API::version();
}

void AppTracker::setBridgeFactory(BridgeFactory factory) {
    installedBridgeFactory() = std::move(factory);
}

AppTracker::AppTracker(platform::ObjectRef display, const std::string& account, const std::string& mode,
                       bool visualDebug, ConfigurationRef config, DebugConfigurationRef debug)
    : display_(std::move(display)),
      eventDispatcher_(std::make_shared<platform::EventDispatcher>()),
      tracker_(std::make_shared<TrackerCache>()),
      account_(account),
      mode_(mode),
      visualDebug_(visualDebug) {
    // A missing debug configuration is replaced by a fresh one, so debug_ is non-null once
    // construction ends.
    debug_ = debug ? debug : std::make_shared<DebugConfiguration>();
    // A configuration made here gets the debug configuration as passed: none when none was given.
    config_ = config ? config : std::make_shared<Configuration>(debug);
    // With autobuild off, the tracker stays unready and its calls go to the TrackerCache until
    // build() is called.
    if (autobuild()) runBuild();
}

// Unregisters the deactivate listener and the exit hook this tracker added, and only then saves
// the records.
AppTracker::~AppTracker() {
    if (auto stage = stageOf(); stage && onDeactivate_)
        stage->removeEventListener(platform::Event::DEACTIVATE, onDeactivate_);
    if (exitHook_) platform::ExitHooks::remove(exitHook_);
    // The game's exit: keep what this run learned about the visitor.
    saveRecords();
}

void AppTracker::build() {
    // On a ready tracker this does nothing, so this path makes the back end and its parts at most
    // once.
    if (!isReady()) runBuild();
}

void AppTracker::saveRecords() {
    // Before a standalone build, or in bridge mode, buffer_ is null and nothing is saved.
    if (buffer_) buffer_->save();
}

// A display object on a stage yields that stage. Otherwise display_ itself is used if it is an
// event dispatcher; if it is neither, the result is null.
platform::EventDispatcherRef AppTracker::stageOf() const {
    if (auto object = std::dynamic_pointer_cast<platform::DisplayObject>(display_))
        if (auto stage = object->stageRef()) return stage;
    return std::dynamic_pointer_cast<platform::EventDispatcher>(display_);
}

void AppTracker::runBuild() {
    jsproxy_ = std::make_shared<JavascriptProxy>(debug_);
    // Layout receives display_ only if it is a DisplayObject; otherwise the cast passes null.
    if (visualDebug_) {
        debug_->layout =
            std::make_shared<Layout>(debug_, std::dynamic_pointer_cast<platform::DisplayObject>(display_));
        debug_->setActive(visualDebug_);
    }
    // The cast succeeds only while tracker_ still holds the TrackerCache made in the constructor.
    auto queue = std::dynamic_pointer_cast<TrackerCache>(tracker_);
    // Any mode other than BRIDGE, an unknown text included, gets the standalone back end.
    AnalyticsAPIRef backEnd = mode_ == TrackerMode::BRIDGE ? bridgeFactory() : trackerFactory();
    // Queued calls are replayed on the new back end before tracker_ is switched, so they reach it
    // before any later call does.
    if (queue && !queue->isEmpty()) {
        queue->tracker = backEnd;
        queue->flush();
    }
    tracker_ = backEnd;
    // ready_ is set before the event goes out, so a listener that checks isReady sees true; the
    // event carries this raw pointer.
    ready_ = true;
    eventDispatcher_->dispatchEvent(
        std::make_shared<AnalyticsEvent>(AnalyticsEvent::READY, this, false, false));
}

// Builds the standalone parts in dependency order. The DOM caches its properties before the
// environment takes it, and the buffer exists before the image request and idle timer that are
// given it.
AnalyticsAPIRef AppTracker::trackerFactory() {
    debug_->info(std::string("AppTracker (") + TrackerMode::STANDALONE + ") v" + version().toString() +
                 "\naccount: " + account_);
    pageGlobals_ = std::make_shared<PageGlobals>(debug_);
    dom_ = std::make_shared<HTMLDOM>(debug_);
    dom_->cacheProperties();
    env_ = std::make_shared<Environment>("", "", "", debug_, dom_);
    buffer_ = std::make_shared<Buffer>(config_, debug_, false, nullptr);
    gifRequest_ = std::make_shared<GIFRequest>(config_, debug_, buffer_, env_);
    idleTimer_ = IdleTimer::make(*config_, debug_, stageOf(), buffer_);
    env_->setUrl(kContentAddress);
    // An empty remote image path is only reported; the back end is built anyway.
    if (config_->remoteGIFpath.empty())
        platform::trace(
            "analytics: no image address is set (QUORVTOLV_ANALYTICS_URL); hits are counted but not sent");

    auto backEnd =
        std::make_shared<Tracker>(account_, config_, debug_, env_, buffer_, gifRequest_, pageGlobals_);

    // The records must survive a normal run: save them whenever the application loses focus.
    std::weak_ptr<Buffer> weakBuffer = buffer_;
    // Both save callbacks hold the buffer weakly, so they neither keep it alive nor save once it
    // is gone.
    onDeactivate_ = platform::Function::make([weakBuffer] {
        if (auto buffer = weakBuffer.lock()) buffer->save();
    });
    // With no stage or dispatcher no deactivate listener is added, which leaves the exit hook,
    // saveRecords and the destructor as the save points.
    if (auto stage = stageOf()) stage->addEventListener(platform::Event::DEACTIVATE, onDeactivate_);
    exitHook_ = platform::ExitHooks::add([weakBuffer] {
        if (auto buffer = weakBuffer.lock()) buffer->save();
    });
    return backEnd;
}

AnalyticsAPIRef AppTracker::bridgeFactory() {
    debug_->info("AppTracker (Bridge) v" + version().toString() + "\naccount: " + account_);
    // An installed factory takes precedence and receives this facade. Without one, a Bridge is
    // made with the proxy created in runBuild.
    if (auto& factory = installedBridgeFactory()) return factory(*this);
    return std::make_shared<Bridge>(account_, debug_, jsproxy_);
}

// Listeners go on the private dispatcher, the same one runBuild uses to send the ready event.
void AppTracker::addEventListener(const std::string& type, const platform::FunctionRef& listener,
                                  bool useCapture, int priority, bool useWeakReference) {
    eventDispatcher_->addEventListener(type, listener, useCapture, priority, useWeakReference);
}
void AppTracker::removeEventListener(const std::string& type, const platform::FunctionRef& listener,
                                     bool useCapture) {
    eventDispatcher_->removeEventListener(type, listener, useCapture);
}
bool AppTracker::dispatchEvent(const platform::EventRef& event) {
    return eventDispatcher_->dispatchEvent(event);
}
bool AppTracker::hasEventListener(const std::string& type) const {
    return eventDispatcher_->hasEventListener(type);
}
bool AppTracker::willTrigger(const std::string& type) const {
    return eventDispatcher_->willTrigger(type);
}

// From here on, each call forwards to tracker_: before the build that is the TrackerCache queue,
// and after it the back end.
std::string AppTracker::getAccount() {
    return tracker_->getAccount();
}
std::string AppTracker::getVersion() {
    return tracker_->getVersion();
}
void AppTracker::resetSession() {
    tracker_->resetSession();
}
void AppTracker::setSampleRate(double v) {
    tracker_->setSampleRate(v);
}
void AppTracker::setSessionTimeout(int v) {
    tracker_->setSessionTimeout(v);
}
void AppTracker::setVar(const std::string& v) {
    tracker_->setVar(v);
}
void AppTracker::trackPageview(const std::string& pageURL) {
    tracker_->trackPageview(pageURL);
}
void AppTracker::setAllowAnchor(bool v) {
    tracker_->setAllowAnchor(v);
}
void AppTracker::setCampContentKey(const std::string& v) {
    tracker_->setCampContentKey(v);
}
void AppTracker::setCampMediumKey(const std::string& v) {
    tracker_->setCampMediumKey(v);
}
void AppTracker::setCampNameKey(const std::string& v) {
    tracker_->setCampNameKey(v);
}
void AppTracker::setCampNOKey(const std::string& v) {
    tracker_->setCampNOKey(v);
}
void AppTracker::setCampSourceKey(const std::string& v) {
    tracker_->setCampSourceKey(v);
}
void AppTracker::setCampTermKey(const std::string& v) {
    tracker_->setCampTermKey(v);
}
void AppTracker::setCampaignTrack(bool v) {
    tracker_->setCampaignTrack(v);
}
void AppTracker::setCookieTimeout(int v) {
    tracker_->setCookieTimeout(v);
}
void AppTracker::cookiePathCopy(const std::string& v) {
    tracker_->cookiePathCopy(v);
}
void AppTracker::link(const std::string& url, bool useHash) {
    tracker_->link(url, useHash);
}
void AppTracker::linkByPost(const platform::Value& form, bool useHash) {
    tracker_->linkByPost(form, useHash);
}
void AppTracker::setAllowHash(bool v) {
    tracker_->setAllowHash(v);
}
void AppTracker::setAllowLinker(bool v) {
    tracker_->setAllowLinker(v);
}
void AppTracker::setCookiePath(const std::string& v) {
    tracker_->setCookiePath(v);
}
void AppTracker::setDomainName(const std::string& v) {
    tracker_->setDomainName(v);
}
void AppTracker::addItem(const std::string& item, const std::string& sku, const std::string& name,
                         const std::string& category, double price, int quantity) {
    tracker_->addItem(item, sku, name, category, price, quantity);
}
platform::Value AppTracker::addTrans(const std::string& orderId, const std::string& affiliation, double total,
                                     double tax, double shipping, const std::string& city,
                                     const std::string& state, const std::string& country) {
    // The value comes from whatever tracker_ holds at call time, so before the build it comes from
    // the queue rather than from a back end.
    return tracker_->addTrans(orderId, affiliation, total, tax, shipping, city, state, country);
}
void AppTracker::trackTrans() {
    tracker_->trackTrans();
}
std::shared_ptr<EventTracker> AppTracker::createEventTracker(const std::string& name) {
    return tracker_->createEventTracker(name);
}
bool AppTracker::trackEvent(const OptionalText& category, const OptionalText& action,
                            const OptionalText& label, double value) {
    return tracker_->trackEvent(category, action, label, value);
}
void AppTracker::addIgnoredOrganic(const std::string& v) {
    tracker_->addIgnoredOrganic(v);
}
void AppTracker::addIgnoredRef(const std::string& v) {
    tracker_->addIgnoredRef(v);
}
void AppTracker::addOrganic(const std::string& engine, const std::string& keyword) {
    tracker_->addOrganic(engine, keyword);
}
void AppTracker::clearIgnoredOrganic() {
    tracker_->clearIgnoredOrganic();
}
void AppTracker::clearIgnoredRef() {
    tracker_->clearIgnoredRef();
}
void AppTracker::clearOrganic() {
    tracker_->clearOrganic();
}
bool AppTracker::getClientInfo() {
    return tracker_->getClientInfo();
}
bool AppTracker::getDetectPlayer() {
    return tracker_->getDetectPlayer();
}
bool AppTracker::getDetectTitle() {
    return tracker_->getDetectTitle();
}
void AppTracker::setClientInfo(bool v) {
    tracker_->setClientInfo(v);
}
void AppTracker::setDetectPlayer(bool v) {
    tracker_->setDetectPlayer(v);
}
void AppTracker::setDetectTitle(bool v) {
    tracker_->setDetectTitle(v);
}
std::string AppTracker::getLocalGifPath() {
    return tracker_->getLocalGifPath();
}
const ServerOperationMode* AppTracker::getServiceMode() {
    return tracker_->getServiceMode();
}
void AppTracker::setLocalGifPath(const std::string& v) {
    tracker_->setLocalGifPath(v);
}
void AppTracker::setLocalRemoteServerMode() {
    tracker_->setLocalRemoteServerMode();
}
void AppTracker::setLocalServerMode() {
    tracker_->setLocalServerMode();
}
void AppTracker::setRemoteServerMode() {
    tracker_->setRemoteServerMode();
}

}  // namespace analytics
