/*
 * Runs the document's start-up and preloader. init() reads the game number from the timeline text,
 * picks that game's ad units and tracker account, and hooks stage activation and the preloader
 * buttons. Each frame, loading() animates the preloader until its black layer reaches full alpha.
 * Outside the portal families, beginAll() then loads the save record and opens the start screen;
 * the portal families first play a splash clip on frame 3. Deactivation stores the mute flags and
 * activation restores them, and a session-scoped function can script the percentage the preloader
 * shows.
 */
#include "shell/Main.h"

#include <cmath>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/net/AdService.h"
#include "platform/net/navigateToURL.h"
#include "platform/system/ExitHooks.h"
#include "platform/time/RandomSource.h"
#include "shell/MenuScreen.h"
#include "shell/Sounds.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace shell {

using platform::DisplayObjectRef;
using platform::Event;
using platform::MouseEvent;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {

// A scripted loading percentage is a part of the session: the session's end forgets it.
struct ScriptedLoadProgress {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    Main::LoadProgress progress;
};

// Returns a reference into the current session's part, so setLoadProgress assigns what loading()
// reads; an empty function means nothing is scripted and loading() shows 100.
Main::LoadProgress& loadProgress() {
    return platform::Session::current().part<ScriptedLoadProgress>().progress;
}

}  // namespace

void Main::setLoadProgress(LoadProgress progress) {
    loadProgress() = std::move(progress);
}

// Members initialise in declaration order, so gameName_ is built while gameID_ still holds its
// initial 4, before init() reads the timeline; the save object is opened under that name.
Main::Main()
    : MovieClip(kSymbol),
      settings_(ShellSettings::current()),
      onMobile_(settings_.onMobile),
      gameName_("QuorvTolvSave" + std::to_string(gameID_)),
      saveDataObject_(platform::SharedObject::getLocal(gameName_)) {}

Main::~Main() {
    platform::ExitHooks::remove(exitHook_);
}

// readGameNumber must run first, because the ad units, the tracker account and the "open game"
// event all depend on gameID_.
void Main::init() {
    readGameNumber();
    // A gameID_ outside adUnitArrays leaves adUnitArray_ empty, which keeps adsOn_ false below.
    if (gameID_ >= 0 && gameID_ < static_cast<int>(settings_.adUnitArrays.size()))
        adUnitArray_ = settings_.adUnitArrays[gameID_];
    // Ads need both an ad unit array for this game and a positive onMobile_.
    adsOn_ = adUnitArray_.has_value() && onMobile_ > 0;
    if (trackingOn_) startTracker();
    exitHook_ = platform::ExitHooks::add(
        [release = connections_.guard(this, &Main::releaseTracker)] { release->call(); });
    startAdvertising();
    // Sent as kind 1, so with onMobile_ 1 the event is "open game1"; trackThis drops it when no
    // tracker was made.
    trackThis(1, "open game" + std::to_string(onMobile_));
    listenToApplication();
    listenToPreloader();
}

// Without a "gameNum" child, gameID_ keeps its initial value. The text is parsed and truncated to
// an int: "3" gives 3, while non-numeric text parses to NaN and falls back to kFallbackGameID.
void Main::readGameNumber() {
    gameNum_ = child<platform::TextField>("gameNum");
    if (!gameNum_) return;
    const double number = platform::stringToNumber(gameNum_->text());
    const int game = platform::toInt32(number);
    // The tables hold game numbers 0 to 6; anything else would index past them.
    if (!std::isfinite(number) || game < 0 || game >= static_cast<int>(settings_.urlArray.size())) {
        platform::trace("gameNum \"" + gameNum_->text() + "\" is not a game number; using " +
                        std::to_string(kFallbackGameID));
        gameID_ = kFallbackGameID;
        return;
    }
    gameID_ = game;
}

// With no tracker factory registered, no tracker is made. The account falls back to Value(0) when
// trackingArray has no entry for the game.
void Main::startTracker() {
    const auto& factory = Tracker::factory();
    if (!factory) return;
    const Value account = gameID_ < static_cast<int>(settings_.trackingArray.size())
                              ? settings_.trackingArray[gameID_]
                              : Value(0);
    try {
        tracker_ = factory(*this, account, DEBUG);
    } catch (const std::exception& error) {
        // A refused account must not stop the game: it runs without a tracker.
        platform::trace(std::string("tracking off: ") + error.what());
        tracker_ = nullptr;
    }
}

// Entries 3 and 1 of the game's ad unit array go to the ad service; advertise() uses entries 2 and
// 0.
void Main::startAdvertising() {
    if (adsOn_ && platform::AdService::isSupported() && adUnitArray_)
        platform::AdService::init((*adUnitArray_)[3], (*adUnitArray_)[1]);
}

void Main::releaseTracker() {
    tracker_ = nullptr;
}

// Clears any saved mute state, then listens on the stage now, or once the document is added to it.
void Main::listenToApplication() {
    mutedByDeactivation_.reset();
    if (stage()) {
        listenToStage();
    } else {
        // The runtime adds the document to the stage after making it.
        connections_.listen(this, Event::ADDED_TO_STAGE, this, &Main::addedToStage);
    }
}

// The listener is removed first, so a later re-add does not attach the stage listeners a second
// time.
void Main::addedToStage() {
    connections_.unlisten(this, Event::ADDED_TO_STAGE);
    listenToStage();
}

void Main::listenToStage() {
    auto stage = stageRef();
    connections_.listen(stage, Event::ACTIVATE, this, &Main::onAppActivated);
    connections_.listen(stage, Event::DEACTIVATE, this, &Main::onAppDeactivated);
}

// The logo and continue buttons are wired only when the preloader exists, but loading() is
// listened to in every case, so the portal splash check at its end still runs.
void Main::listenToPreloader() {
    preloader_ = child<MovieClip>("preloader");
    if (preloader_) {
        connections_.listen(preloader_->child("logo_knop"), MouseEvent::MOUSE_UP, this, &Main::logoUp);
        if (auto button = preloader_->child<platform::Sprite>("continueButton")) {
            button->setButtonMode(true);
            connections_.listen(button, MouseEvent::MOUSE_UP, this, &Main::continueUp);
        }
    }
    connections_.listen(this, Event::ENTER_FRAME, this, &Main::loading);
}

// Called every frame until a hand-off. A scripted progress of 42.7 shows "42%".
void Main::loading() {
    const bool portal = settings_.PRASQGAMES || settings_.SULVERINGGAMES;
    if (preloader_) {
        const double percent = loadProgress() ? std::floor(loadProgress()()) : 100;
        auto loadText = preloader_->child<platform::TextField>("load_txt");
        if (loadText) loadText->setText(platform::numberToString(percent) + "%");
        auto black = preloader_->child<platform::DisplayObject>("blackScreen");
        // At 100% the portal families start the black fade at once: alpha 0.01 makes the growth
        // step below take over. The other families wait for continueUp.
        if (percent >= 100) {
            preloaderReady_ = true;
            if (portal && black && black->alpha() == 0) {
                black->setY(0);
                black->setAlpha(0.01);
            }
        }
        // The rower walks 1 px per frame while its frame is below 25 and x is below 350. The first
        // time neither holds and x is at least 0, the letters rise once. Then it eases toward 400
        // by (400 − x)/50, so x 350 moves 1 px. From frame 25 on, it moves 3 px per frame.
        if (auto rower = preloader_->child<MovieClip>("rower")) {
            if (rower->currentFrame() < 25 && rower->x() < 350) {
                rower->setX(rower->x() + 1);
            } else if (rower->x() >= 0 && !lettersShowed_) {
                lettersShowed_ = true;
                showLetters();
            } else if (rower->currentFrame() < 25 && rower->x() < 400) {
                rower->setX(rower->x() + (400 - rower->x()) / 50);
            } else if (rower->currentFrame() >= 25) {
                rower->setX(rower->x() + 3);
            }
        }
        // A flicker line: alpha in [0, 0.7) and an integer x from 100 to 700.
        if (auto line = preloader_->getChildByName("line")) {
            line->setAlpha(platform::random() * 0.7);
            line->setX(std::floor(platform::random() * 600 + 0.5) + 100);
        }
        if (auto rower = preloader_->child<MovieClip>("rower")) {
            if (rower->x() > 300) rower->gotoAndStop(1);
            // Once loading is done and the letters have risen, a rower at 390 or beyond sinks 0.1
            // px and tilts 0.03 degrees per frame.
            if (lettersShowed_ && preloaderReady_ && rower->x() >= 390) {
                rower->setY(rower->y() + 0.1);
                rower->setRotation(rower->rotation() + 0.03);
            }
        }
        // The continue button fades in by 0.01 per frame (100 frames to full), while the
        // percentage fades out by 0.015.
        if (preloaderReady_ && !portal) {
            if (auto button = preloader_->getChildByName("continueButton"); button && button->alpha() < 1)
                button->setAlpha(button->alpha() + 0.01);
            if (loadText && loadText->alpha() > 0) loadText->setAlpha(loadText->alpha() - 0.015);
        }
        // Any started fade grows by 0.02 per frame, so from 0.01 it reaches 1 after 50 frames.
        if (black && black->alpha() > 0) black->setAlpha(black->alpha() + 0.02);
        // The frame 1 check makes this hand-off happen once. Both paths leave frame 1: beginAll()
        // and the portal path both go to frame 3.
        if (black && black->alpha() >= 1 && currentFrame() == 1) {
            if (!portal) {
                connections_.unlisten(this, Event::ENTER_FRAME);
                beginAll();
                return;
            }
            gotoAndStop(3);
            auto splash = std::dynamic_pointer_cast<MovieClip>(
                platform::ClassRegistry::current().createDisplayObject("splashScreenMC"));
            if (!splash) return;
            splashScreen_ = splash;
            splash->setX(platform::Stage::kWidth / 2.0);
            splash->setY(platform::Stage::kHeight / 2.0);
            addChild(splash);
            connections_.listen(splash, MouseEvent::MOUSE_UP, this, &Main::splashUp);
        }
    }
    // The portal families begin the game once the splash has played to its last frame while still
    // on the stage.
    if (portal && currentFrame() == 3 && splashScreen_ &&
        splashScreen_->currentFrame() == splashScreen_->totalFrames() && splashScreen_->stage()) {
        removeChild(splashScreen_);
        splashScreen_->stop();
        splashScreen_ = nullptr;
        connections_.unlisten(this, Event::ENTER_FRAME);
        beginAll();
    }
}

// Each letter rises 250 px over 1 to 2 seconds, after a delay of 0 to 1 seconds, with Back's
// overshoot.
void Main::showLetters() {
    if (!preloader_) return;
    auto letters = preloader_->child<platform::DisplayObjectContainer>("letters");
    if (!letters) return;
    for (int i = 0; i < letters->numChildren(); ++i) {
        auto letter = letters->getChildAt(i);
        const double duration = platform::random() + 1;
        const double delay = platform::random();
        tween::Tween::to(letter, duration,
                         {key::delay(delay), key::y(letter->y() - 250), key::ease(tween::Back::easeOut)});
    }
}

// Ignored until the continue button has started fading in (alpha above 0). After that it starts
// the same black fade as the portal path.
void Main::continueUp() {
    auto button = preloader_ ? preloader_->getChildByName("continueButton") : nullptr;
    auto black = preloader_ ? preloader_->getChildByName("blackScreen") : nullptr;
    if (!button || !black || button->alpha() <= 0) return;
    black->setY(0);
    black->setAlpha(0.01);
}

// These families get no logo link; the others open the first social address in a new window.
void Main::logoUp() {
    if (settings_.SULVERINGGAMES || settings_.DRUMSEK || settings_.PRASQGAMES || settings_.WUX) return;
    platform::navigateToURL(settings_.socialArray[0], "_blank");
}

void Main::splashUp() {
    if (settings_.SULVERINGGAMES)
        platform::navigateToURL(settings_.sulveringHome, "_blank");
    else if (settings_.PRASQGAMES)
        platform::navigateToURL(settings_.prasqHome, "_blank");
}

// Dropping preloader_ and gameNum_ lets the preloader clips go. The new fade layer is opened with
// the start screen, and closeBlackScreen fades it out over it.
void Main::beginAll() {
    gotoAndStop(3);
    preloader_ = nullptr;
    gameNum_ = nullptr;
    // The record is read from disk once. A save asked for during the preloader has read it
    // already (loadFromDisk instead of writing); a fresh record must not take its place now.
    if (!gameLoaded_) {
        resetGame(false, -1);
        loadFromDisk();
    }
    blackScreen_ = newBlackScreen(false);
    addChild(blackScreen_);
    openScreenNow(kStartScreen);
    connections_.listen(this, Event::ENTER_FRAME, this, &Main::update);
    // The stage quality is set to high for the game itself.
    if (auto* s = stage()) s->setQuality("high");
}

// Kind 0 is a page view; kind 1 is an event labelled with onMobile_ and carrying value as text.
// Any other kind is dropped.
void Main::trackThis(int kind, const std::string& name, int value) {
    if (!trackingOn_ || !tracker_) return;
    if (kind == 0) {
        tracker_->trackPageview(name);
    } else if (kind == 1) {
        tracker_->trackEvent(name, std::to_string(onMobile_), std::to_string(value));
    }
}

void Main::onAppDeactivated() {
    // Remember the player's own mute state once; a second deactivation must not overwrite it.
    if (!mutedByDeactivation_)
        mutedByDeactivation_ = MuteState{Sounds::current().soundMute, Sounds::current().musicMute};
    Sounds::current().soundMute = true;
    Sounds::current().musicMute = true;
    Sounds::current().muteMusic(0);
}

// An activation with no earlier deactivation changes nothing. Sound gets its stored flag back, but
// music is unmuted only if it was on before; music the player had muted stays muted.
void Main::onAppActivated() {
    if (!mutedByDeactivation_) return;
    const MuteState before = *mutedByDeactivation_;
    mutedByDeactivation_.reset();
    Sounds::current().soundMute = before.soundMute;
    if (!before.musicMute) {
        Sounds::current().musicMute = false;
        Sounds::current().muteMusic(1);
    }
}

}  // namespace shell
