#pragma once
// The document class: made once when the application starts and alive for the whole run. It runs
// the preloader, then shows one screen at a time behind a black fade with at most one pop-up above
// it, forwards the frame tick to the current screen, keeps the save record, reports screen views
// and events, and drives the interstitial advertisements around the pause screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/Connections.h"
#include "platform/storage/SharedObject.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"
#include "shell/ScreenSettings.h"
#include "shell/ShellSettings.h"
#include "shell/Tracker.h"

namespace shell {

class MenuScreen;

class Main : public platform::MovieClip, public Document, public ScreenSettings {
public:
    static constexpr const char* kSymbol = "Main";
    // The black layer of screen changes and pop-ups.
    static constexpr const char* kBlackScreenSymbol = "BlackScreen";
    // Game number used when the timeline's game number is unusable.
    static constexpr int kFallbackGameID = 6;
    // The document's own switch for the tracker's debug panel: off (the executable's setting turns
    // the panel on).
    static constexpr bool DEBUG = false;

    // Made with platform::create<Main>() (the registry's class "Main"): init() runs the start-up.
    Main();
    ~Main() override;
    void init();

    // --- Document ---
    void openScreen(int screen, int level = -1, bool unread = false) override;
    void openMenu(int menu, int second = -1) override;
    void closeMenu() override;
    void saveGame(int level, const std::optional<ItemStateGrid>& items,
                  const std::optional<WorldStateGrid>& world, const std::optional<InventoryList>& inventory,
                  int lastView) override;
    void saveOtherLevel(int level, int view, int item, int state) override;
    void resetGame(bool save = false, int level = -1) override;
    void saveToDisk() override;
    void saveToDiskAndWait() override;
    platform::ArrayRef progressArray() const override { return record_.progressArray(); }
    int gameID() const override { return gameID_; }
    int onMobile() const override { return onMobile_; }
    bool high_performance() const override { return highPerformance_; }
    void set_high_performance(bool on) override { highPerformance_ = on; }
    double mouseX() const override { return MovieClip::mouseX(); }
    double mouseY() const override { return MovieClip::mouseY(); }
    using MovieClip::removeChild;
    platform::DisplayObjectRef removeChild(const platform::DisplayObject* child) override {
        return MovieClip::removeChild(child);
    }
    void trackThis(int kind, const std::string& name, int value = 0) override;

    // --- ScreenSettings ---
    LinkAddresses linkAddresses() const override { return LinkAddresses(settings_, gameID_, onMobile_); }
    bool PRASQGAMES() const override { return settings_.PRASQGAMES; }

    // --- screen switching ---
    void openScreenNow(int screen, int level = 1, bool unread = false);
    void closeBlackScreen();
    void update();

    // --- save record ---
    void loadFromDisk();
    const SaveRecord& record() const { return record_; }
    bool gameLoaded() const { return gameLoaded_; }
    const platform::SharedObjectRef& saveDataObject() const { return saveDataObject_; }

    // --- configuration and state read by the screens ---
    const ShellSettings& settings() const { return settings_; }
    bool adsOn() const { return adsOn_; }
    int screenNum() const { return screenNum_; }
    const std::string& gameName() const { return gameName_; }
    const std::shared_ptr<Tracker>& tracker() const { return tracker_; }
    bool trackingOn() const { return trackingOn_; }
    platform::DisplayObjectRef runningLevel() const { return runningLevel_; }
    std::shared_ptr<MenuScreen> runningMenu() const { return runningMenu_; }
    // The fade layer of a screen change in progress, or null.
    platform::MovieClipRef blackScreen() const { return blackScreen_; }
    // The dim layer behind the pop-up, or null.
    platform::MovieClipRef dimLayer() const { return dimLayer_; }
    platform::MovieClipRef preloader() const { return preloader_; }

    // The loading percentage the preloader shows. Everything is local, so it is complete unless a
    // test scripts it (for the session).
    using LoadProgress = std::function<double()>;
    static void setLoadProgress(LoadProgress progress);

    // Application activation and deactivation (also reachable through the stage's events).
    void onAppActivated();
    void onAppDeactivated();

private:
    void readGameNumber();
    void startTracker();
    void releaseTracker();
    void startAdvertising();
    void listenToApplication();
    void addedToStage();
    void listenToStage();
    void listenToPreloader();
    // saveToDisk's work; `wait` returns once the file is written.
    void writeSave(bool wait);

    // Preloader.
    void loading();
    void showLetters();
    void continueUp();
    void logoUp();
    void splashUp();
    void beginAll();

    // Screens.
    platform::DisplayObjectRef buildScreen(int screen, int level);
    platform::DisplayObjectRef buildRoom(int level);
    void advertise(int screen);
    void fadedToBlack(const platform::MovieClipRef& layer, int screen, int level, bool unread);
    void removeBlackScreen(const platform::MovieClipRef& layer);
    void removeMenu(const std::shared_ptr<MenuScreen>& menu);
    platform::MovieClipRef newBlackScreen(bool takesInput);

    ShellSettings settings_;
    int onMobile_;
    bool adsOn_ = false;
    int gameID_ = 4;
    std::string gameName_;
    std::shared_ptr<Tracker> tracker_;
    bool trackingOn_ = true;
    bool highPerformance_ = false;

    platform::SharedObjectRef saveDataObject_;
    SaveRecord record_;
    bool gameLoaded_ = false;

    platform::DisplayObjectRef runningLevel_;
    std::shared_ptr<MenuScreen> runningMenu_;
    bool menuClosing_ = false;
    platform::MovieClipRef blackScreen_;
    platform::MovieClipRef dimLayer_;
    int screenNum_ = -1;

    platform::MovieClipRef preloader_;
    platform::TextFieldRef gameNum_;
    bool preloaderReady_ = false;
    bool lettersShowed_ = false;
    platform::MovieClipRef splashScreen_;
    std::optional<std::array<std::string, 4>> adUnitArray_;

    // Mute flags as they were at the last deactivation, until the next activation.
    struct MuteState {
        bool soundMute;
        bool musicMute;
    };
    std::optional<MuteState> mutedByDeactivation_;

    // Lets the tracker go on the way out (it holds the document and saves its records when released).
    std::uint64_t exitHook_ = 0;

    // Every listener and late call of the document.
    platform::Connections connections_;
};

}  // namespace shell
