// Screen switching and pop-ups of the document.
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/net/AdService.h"
#include "shell/Main.h"
#include "shell/MenuScreen.h"
#include "shell/RoomArgs.h"
#include "shell/Sounds.h"
#include "shell/brokSelect.h"
#include "shell/endMenu.h"
#include "shell/infoMenu.h"
#include "shell/pauseMenu.h"
#include "shell/resetMenu.h"
#include "shell/startMenu.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace shell {

using platform::DisplayObjectRef;
using platform::MovieClipRef;
using platform::Value;

namespace {

// A screen change fades to black in 0.5 s and back in 0.5 s. Pop-ups slide from y −300 to 240 at x
// 400 while the dim layer rises to alpha 0.3, both over 1 s.
constexpr double kScreenFadeSeconds = 0.5;
constexpr double kPopUpSeconds = 1;
constexpr double kDimAlpha = 0.3;
constexpr double kPopUpX = 400, kPopUpShownY = 240, kPopUpHiddenY = -300;

// Null both for a null object and for a display object that is not a Screen, such as a room made
// by the registry.
Screen* screenOf(const DisplayObjectRef& object) {
    return dynamic_cast<Screen*>(object.get());
}

// Level music of the room screen by game number (this episode's music comes from the world select).
const char* levelMusic(int gameID, int level) {
    static const char* const game1[] = {"musicPiano", "music2", "music3", "music4"};
    static const char* const game5[] = {"cleanSoul", "onTheGround", "chapel_music", "cabin_music"};
    const bool firstFour = level >= 1 && level <= 4;
    switch (gameID) {
        case 1:
            return firstFour ? game1[level - 1] : nullptr;
        case 2:
            return "waterLily";
        case 3:
            return "nightDocks";
        case 4:
            return "ambiment";
        case 5:
            return firstFour ? game5[level - 1] : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

MovieClipRef Main::newBlackScreen(bool takesInput) {
    auto layer = std::make_shared<platform::MovieClip>(kBlackScreenSymbol);
    // The fade layer lets touches through to the screen below; the dim layer keeps them from it.
    layer->setMouseEnabled(takesInput);
    layer->setMouseChildren(takesInput);
    return layer;
}

// Any shown pop-up starts closing even when the change itself is refused. While a fade is running
// the request is dropped, not queued.
void Main::openScreen(int screen, int level, bool unread) {
    if (runningMenu_ && !menuClosing_) closeMenu();
    if (blackScreen_) return;  // a change is in progress
    auto layer = newBlackScreen(false);
    blackScreen_ = layer;
    layer->setAlpha(0);
    addChild(layer);
    tween::Tween::to(layer, kScreenFadeSeconds,
                     {key::alpha(1), key::onComplete(connections_.guard(this, &Main::fadedToBlack, layer,
                                                                        screen, level, unread))});
}

// A completion whose layer is no longer blackScreen_ opens nothing.
void Main::fadedToBlack(const MovieClipRef& layer, int screen, int level, bool unread) {
    if (blackScreen_ == layer) openScreenNow(screen, level, unread);
}

// The old screen is removed only while it is on the stage. screenNum_ changes after advertise(),
// so advertise compares the new screen with the one being left.
void Main::openScreenNow(int screen, int level, bool) {
    if (runningMenu_) removeMenu(runningMenu_);
    if (runningLevel_ && runningLevel_->stage()) {
        if (auto* current = screenOf(runningLevel_)) current->remove();
    }
    runningLevel_ = nullptr;
    const int number = screen;
    runningLevel_ = buildScreen(number, level);
    advertise(number);
    if (runningLevel_) addChild(runningLevel_);
    closeBlackScreen();
    screenNum_ = number;
}

// Screens get weak pointers to the document, so they do not keep it alive. An unknown screen, or
// the world select for a gameID_ other than 6, gives null, and no screen is shown.
DisplayObjectRef Main::buildScreen(int screen, int level) {
    auto main = self<Main>();
    const std::weak_ptr<Document> document = main;
    const std::weak_ptr<const ScreenSettings> settings = main;
    switch (screen) {
        case kRoomScreen:
            return buildRoom(level);
        case kPauseScreen:
            trackThis(0, "Pause Screen");
            return platform::create<pauseMenu>(level, document, settings);
        case kStartScreen: {
            trackThis(0, "Start Screen");
            auto start = platform::create<startMenu>(level, document, settings);
            Sounds::current().playMusic("musicSpace", 1);
            return start;
        }
        case kEndScreen:
            trackThis(0, "End Screen");
            return platform::create<endMenu>(level, document, settings);
        case kWorldSelect:
            if (gameID_ != 6) return nullptr;
            return platform::create<brokSelect>(record_.progressArray(), document);
        default:
            return nullptr;
    }
}

// For a level outside 0 to kLevels − 1, the room gets null parts. If the room class is missing,
// the room is null, yet its music and page view still go out.
DisplayObjectRef Main::buildRoom(int level) {
    const bool known = level >= 0 && level < SaveRecord::kLevels;
    auto shared = [&](const platform::ArrayRef& levels) {
        return known ? levels->at(level).asArray() : nullptr;
    };
    RoomArgs args{level, ItemStateGrid(shared(record_.levelsArray())),
                  WorldStateGrid(shared(record_.extraArray())), InventoryList(shared(record_.inventArray())),
                  std::weak_ptr<Document>(self<Main>())};
    auto room = std::dynamic_pointer_cast<platform::DisplayObject>(
        platform::ClassRegistry::current().createWith("DolmTest", std::move(args)));
    if (!room)
        platform::trace("DolmTest not available: the room of level " + std::to_string(level) +
                        " is not shown");
    if (const char* music = levelMusic(gameID_, level)) Sounds::current().playMusic(music, 1);
    trackThis(0, "Level " + std::to_string(level));
    return room;
}

// Entering the pause screen without a ready interstitial requests one and shows nothing. Leaving
// the pause screen shows a ready one: pause to room has screen = room and screenNum_ = pause.
void Main::advertise(int screen) {
    if (!adsOn_ || !adUnitArray_) return;
    if (!platform::AdService::isSupported()) return;
    if (screen == kPauseScreen) {
        if (!platform::AdService::isInterstitialReady()) {
            // A refused request leaves the screen change going; nothing to do about it here.
            platform::AdService::loadInterstitial((*adUnitArray_)[2], false, (*adUnitArray_)[0]);
            return;
        }
    }
    if (screenNum_ == kPauseScreen && platform::AdService::isInterstitialReady())
        platform::AdService::showPendingInterstitial();
}

// Raised to the top so it covers the newly added screen while it fades out.
void Main::closeBlackScreen() {
    auto layer = blackScreen_;
    if (!layer) return;
    setChildIndex(layer, numChildren() - 1);
    tween::Tween::to(
        layer, kScreenFadeSeconds,
        {key::alpha(0), key::onComplete(connections_.guard(this, &Main::removeBlackScreen, layer))});
}

// Clearing blackScreen_ lets openScreen and openMenu through again.
void Main::removeBlackScreen(const MovieClipRef& layer) {
    if (!layer) return;
    if (layer->parent() == this) removeChild(layer);
    if (blackScreen_ == layer) blackScreen_ = nullptr;
}

// Refused during a screen fade or while a pop-up is shown. The second argument is ignored; menu 2
// is the info pop-up, and any other value the reset pop-up.
void Main::openMenu(int menu, int) {
    if (blackScreen_ || dimLayer_ || runningMenu_) return;
    dimLayer_ = newBlackScreen(true);
    dimLayer_->setAlpha(0);
    addChild(dimLayer_);
    tween::Tween::to(dimLayer_, kPopUpSeconds, {key::alpha(kDimAlpha)});
    if (menu == 2)
        runningMenu_ = platform::create<infoMenu>(self<Main>());
    else
        runningMenu_ = platform::create<resetMenu>(self<Main>());
    menuClosing_ = false;
    runningMenu_->setX(kPopUpX);
    runningMenu_->setY(kPopUpHiddenY);
    addChild(runningMenu_);
    tween::Tween::to(runningMenu_, kPopUpSeconds, {key::y(kPopUpShownY), key::ease(tween::Back::easeOut)});
}

// menuClosing_ keeps openScreen from closing the same pop-up a second time. removeMenu runs once
// the slide-out ends, and the dim layer goes with it.
void Main::closeMenu() {
    if (dimLayer_) tween::Tween::to(dimLayer_, kPopUpSeconds, {key::alpha(0)});
    if (auto menu = runningMenu_) {
        menuClosing_ = true;
        tween::Tween::to(menu, kPopUpSeconds,
                         {key::y(kPopUpHiddenY), key::ease(tween::Back::easeIn),
                          key::onComplete(connections_.guard(this, &Main::removeMenu, menu))});
    }
}

// Stopping the dim layer's tweens keeps a running fade from acting on a removed layer. The pop-up
// is removed here, because its remove() keeps its place.
void Main::removeMenu(const std::shared_ptr<MenuScreen>& menu) {
    if (!menu) return;
    if (menu != runningMenu_) {
        // A late completion of a pop-up already taken away: it touches nothing of the current state.
        if (menu->parent() == this) removeChild(menu);
        return;
    }
    if (dimLayer_) {
        tween::Tween::killTweensOf(dimLayer_);
        removeChild(dimLayer_);
        dimLayer_ = nullptr;
    }
    runningMenu_->remove();
    removeChild(runningMenu_);
    runningMenu_ = nullptr;
    menuClosing_ = false;
}

// Per frame; a missing or non-Screen object receives nothing.
void Main::update() {
    if (auto* screen = screenOf(runningLevel_)) screen->update();
}

}  // namespace shell
