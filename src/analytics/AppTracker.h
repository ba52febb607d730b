#pragma once
// The one object through which the application uses analytics. The document makes it once:
//
//     auto tracker = std::make_shared<analytics::AppTracker>(document, "UA-123-4");
//     tracker->trackPageview("Start Screen");
//     tracker->trackEvent("open game2", "2", "0");
//
// The constructor builds the back end at once (standalone mode: own records, own image requests)
// and raises InvalidAccountError for an account that is not "UA-" digits "-" digits. The visitor
// and session records are saved when the application is deactivated, on `saveRecords`, and when
// the tracker is destroyed (the game's exit). Until a back end exists, calls are queued.

#include <functional>
#include <memory>
#include <string>

#include "analytics/AnalyticsTracker.h"
#include "analytics/Buffer.h"
#include "analytics/Environment.h"
#include "analytics/GIFRequest.h"
#include "analytics/HTMLDOM.h"
#include "analytics/IdleTimer.h"
#include "analytics/JavascriptProxy.h"
#include "analytics/PageGlobals.h"
#include "analytics/TrackerCache.h"
#include "analytics/TrackerMode.h"
#include "analytics/Version.h"
#include "platform/value/Object.h"

namespace analytics {

class AppTracker : public AnalyticsTracker {
public:
    // Whether a new tracker builds its back end at once (for the session).
    static bool& autobuild();
    static const Version& version();
    // The address the application's content is loaded from.
    static constexpr const char* kContentAddress = "app:/QuorvTolv";

    // Replaces the back end of the bridge mode (tests); by default it is a Bridge, whose
    // construction fails where no hosting page is reachable, as in this application.
    using BridgeFactory = std::function<AnalyticsAPIRef(AppTracker& facade)>;
    static void setBridgeFactory(BridgeFactory factory);

    // `display` is the document: its stage's pointer movement keeps the session alive.
    AppTracker(platform::ObjectRef display, const std::string& account,
               const std::string& mode = TrackerMode::STANDALONE, bool visualDebug = false,
               ConfigurationRef config = nullptr, DebugConfigurationRef debug = nullptr);
    ~AppTracker() override;
    AppTracker(const AppTracker&) = delete;
    AppTracker& operator=(const AppTracker&) = delete;

    void build();
    bool isReady() const override { return ready_; }
    // Writes the visitor, session and campaign records to storage now.
    void saveRecords();

    const std::string& account() const override { return account_; }
    void setAccount(const std::string& account) override { account_ = account; }
    const ConfigurationRef& config() const override { return config_; }
    void setConfig(ConfigurationRef config) override { config_ = std::move(config); }
    const DebugConfigurationRef& debug() const override { return debug_; }
    void setDebug(DebugConfigurationRef debug) override { debug_ = std::move(debug); }
    const std::string& mode() const override { return mode_; }
    void setMode(const std::string& mode) override { mode_ = mode; }
    bool visualDebug() const override { return visualDebug_; }
    void setVisualDebug(bool v) override { visualDebug_ = v; }

    // The parts the standalone build made (tests and diagnostics); null before the build.
    const std::shared_ptr<Buffer>& buffer() const { return buffer_; }
    const std::shared_ptr<GIFRequest>& gifRequest() const { return gifRequest_; }
    const std::shared_ptr<Environment>& environment() const { return env_; }
    const std::shared_ptr<IdleTimer>& idleTimer() const { return idleTimer_; }

    void addEventListener(const std::string& type, const platform::FunctionRef& listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::FunctionRef& listener,
                             bool useCapture = false) override;
    bool dispatchEvent(const platform::EventRef& event) override;
    bool hasEventListener(const std::string& type) const override;
    bool willTrigger(const std::string& type) const override;

    std::string getAccount() override;
    std::string getVersion() override;
    void resetSession() override;
    void setSampleRate(double newRate) override;
    void setSessionTimeout(int newTimeout) override;
    void setVar(const std::string& newVal) override;
    void trackPageview(const std::string& pageURL = "") override;
    void setAllowAnchor(bool enable) override;
    void setCampContentKey(const std::string& key) override;
    void setCampMediumKey(const std::string& key) override;
    void setCampNameKey(const std::string& key) override;
    void setCampNOKey(const std::string& key) override;
    void setCampSourceKey(const std::string& key) override;
    void setCampTermKey(const std::string& key) override;
    void setCampaignTrack(bool enable) override;
    void setCookieTimeout(int newDefaultTimeout) override;
    void cookiePathCopy(const std::string& newPath) override;
    void link(const std::string& targetUrl, bool useHash = false) override;
    void linkByPost(const platform::Value& formObject, bool useHash = false) override;
    void setAllowHash(bool enable) override;
    void setAllowLinker(bool enable) override;
    void setCookiePath(const std::string& newCookiePath) override;
    void setDomainName(const std::string& newDomainName) override;
    void addItem(const std::string& item, const std::string& sku, const std::string& name,
                 const std::string& category, double price, int quantity) override;
    platform::Value addTrans(const std::string& orderId, const std::string& affiliation, double total,
                             double tax, double shipping, const std::string& city, const std::string& state,
                             const std::string& country) override;
    void trackTrans() override;
    std::shared_ptr<EventTracker> createEventTracker(const std::string& objName) override;
    bool trackEvent(const OptionalText& category, const OptionalText& action,
                    const OptionalText& label = std::nullopt, double value = NAN) override;
    void addIgnoredOrganic(const std::string& keyword) override;
    void addIgnoredRef(const std::string& referrer) override;
    void addOrganic(const std::string& engine, const std::string& keyword) override;
    void clearIgnoredOrganic() override;
    void clearIgnoredRef() override;
    void clearOrganic() override;
    bool getClientInfo() override;
    bool getDetectPlayer() override;
    bool getDetectTitle() override;
    void setClientInfo(bool enable) override;
    void setDetectPlayer(bool enable) override;
    void setDetectTitle(bool enable) override;
    std::string getLocalGifPath() override;
    const ServerOperationMode* getServiceMode() override;
    void setLocalGifPath(const std::string& path) override;
    void setLocalRemoteServerMode() override;
    void setLocalServerMode() override;
    void setRemoteServerMode() override;

private:
    void runBuild();
    AnalyticsAPIRef trackerFactory();
    AnalyticsAPIRef bridgeFactory();
    // Where pointer movement and focus changes arrive: the display object's stage (the object
    // itself when it is not on a stage).
    platform::EventDispatcherRef stageOf() const;

    platform::ObjectRef display_;
    std::shared_ptr<platform::EventDispatcher> eventDispatcher_;
    AnalyticsAPIRef tracker_;
    bool ready_ = false;
    std::string account_;
    std::string mode_;
    bool visualDebug_;
    ConfigurationRef config_;
    DebugConfigurationRef debug_;
    std::shared_ptr<JavascriptProxy> jsproxy_;
    std::shared_ptr<PageGlobals> pageGlobals_;
    std::shared_ptr<HTMLDOM> dom_;
    std::shared_ptr<Environment> env_;
    std::shared_ptr<Buffer> buffer_;
    std::shared_ptr<GIFRequest> gifRequest_;
    std::shared_ptr<IdleTimer> idleTimer_;
    platform::FunctionRef onDeactivate_;
    std::uint64_t exitHook_ = 0;
};

}  // namespace analytics
