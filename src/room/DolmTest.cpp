// Construction, removal, leaving the level and the input lock of the room engine.
#include "room/DolmTest.h"

#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/TimerEvent.h"
#include "platform/value/Create.h"
#include "room/DolmTestFxHost.h"
#include "shell/Document.h"
#include "tween/Tween.h"

namespace room {

using platform::MovieClipRef;
using platform::Value;

namespace {

// Alpha of the noise layer ("ruisLayerMC").
constexpr double kNoiseAlpha = 0.1;
// The game ID used when there is no document: it skips the intro and, because it is not 1, hides
// the light layer.
constexpr int kGameWithoutIntro = 6;

}  // namespace

// gameID 1 always gives "wereld1"; gameID 2 gives "wereld2" for level 1 and "wereld2_3" for level
// 3.
std::string DolmTest::worldClassName(int gameID, int level) {
    std::string name = "wereld";
    name += std::to_string(gameID);
    if (gameID != 1 && level >= 2) name.append("_").append(std::to_string(level));
    return name;
}

std::shared_ptr<DolmTest> DolmTest::create(int level, platform::ArrayRef itemGrid,
                                           platform::ArrayRef worldGrid, platform::ArrayRef inventory,
                                           std::weak_ptr<shell::Document> document) {
    return platform::create<DolmTest>(shell::RoomArgs{level, std::move(itemGrid), std::move(worldGrid),
                                                      std::move(inventory), std::move(document)});
}

// Missing item or world grids become fresh empty arrays, so quit always passes real arrays; the
// inventory array may stay null.
DolmTest::DolmTest(const shell::RoomArgs& args)
    : MovieClip(kSymbol),
      main_(args.document),
      setItemArray_(args.items ? args.items.array() : std::make_shared<platform::Array>()),
      worldInfoArray_(args.world ? args.world.array() : std::make_shared<platform::Array>()),
      levelNum_(args.level),
      walls_(child<platform::MovieClip>("walls")),
      pijlL_(child<platform::MovieClip>("pijlL")),
      pijlR_(child<platform::MovieClip>("pijlR")),
      pijlD_(child<platform::MovieClip>("pijlD")),
      pijlU_(child<platform::MovieClip>("pijlU")),
      blackFrame_(child<platform::MovieClip>("blackFrame")),
      strip_(args.inventory ? args.inventory.array() : nullptr) {
    // The room box is required; without the symbol the engine still works on an empty box.
    if (!walls_) {
        platform::trace("DolmTest: the symbol has no room box \"walls\"");
        // A blank box is added in its place, so poses and layers still have a walls_ to work on.
        walls_ = std::make_shared<platform::MovieClip>();
        walls_->setName("walls");
        addChild(walls_);
    }
}

DolmTest::~DolmTest() = default;

void DolmTest::init() {
    addFrameScript(0, [this] { stop(); });
    stop();
    // fxHost_ is created before fx_ because RoomFx is built from it.
    fxHost_ = std::make_shared<DolmTestFxHost>(*this);
    fx_ = std::make_unique<RoomFx>(fxHost_);
    auto doc = document();
    poses_ = RoomPoses(walls_);

    const int gameID = doc ? doc->gameID() : kGameWithoutIntro;
    auto progress = doc ? doc->progressArray() : nullptr;
    const bool levelInProgress =
        progress && levelNum_ >= 0 && static_cast<std::size_t>(levelNum_) < progress->length();
    // A progress entry of 0 marks a level that has not been entered yet: the first visit sets up
    // the dolm (only for gameID 1 or below) and stores position 3.
    if (levelInProgress && progress->at(levelNum_).toNumber() == 0) {
        if (gameID <= 1) setUpDolm();
        progress->put(levelNum_, Value(3));
    }
    // Otherwise the entry is the saved position; with no entry, or an entry of 0, the room opens
    // at position 3.
    currentPos_ = levelInProgress ? platform::toInt32(progress->at(levelNum_).toNumber()) : 3;
    if (currentPos_ == 0) currentPos_ = 3;

    auto& registry = platform::ClassRegistry::current();
    lightOver_ = fx_->light().makeLayer();
    addLayerBelowFrame(lightOver_);
    if (gameID == 1)
        setLight(-1);
    else
        lightOver_->setVisible(false);

    createInventory();

    // Listening through connections_ lets remove() take every listener off with one disconnect.
    connections_.listen(this, platform::MouseEvent::MOUSE_UP, this, &DolmTest::stageMouseUp);
    connections_.listen(this, platform::MouseEvent::MOUSE_DOWN, this, &DolmTest::stageMouseDown);
    connections_.listen(this, platform::Event::ADDED_TO_STAGE, this, &DolmTest::addedToStage);
    if (gameID != kGameWithoutIntro) makeIntro(levelNum_);

    // flatLayout is true when there is no document, so the noise layer only appears when a
    // document reports neither mobile nor high performance.
    if (!flatLayout() && !highPerformance()) {
        ruis_ = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("ruisLayerMC"));
        if (ruis_) {
            ruis_->setAlpha(kNoiseAlpha);
            addLayerBelowFrame(ruis_);
        }
    }
    overLayer_ = fx_->overlay().makeLayer();
    addLayerBelowFrame(overLayer_);
    // The black layer always exists: a blank clip stands in when the symbol is missing.
    blackLayer_ = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("BlackScreen"));
    if (!blackLayer_) blackLayer_ = std::make_shared<platform::MovieClip>();
    addLayerBelowFrame(blackLayer_);
}

// Each layer goes in at the frame's current index, which pushes the frame up, so the layers stack
// in the order they are added, all below blackFrame_; with no frame (-1) the layer goes on top.
void DolmTest::addLayerBelowFrame(const platform::DisplayObjectRef& layer) {
    const int index = blackFrame_ ? getChildIndex(blackFrame_) : -1;
    if (index >= 0)
        addChildAt(layer, index);
    else
        addChild(layer);
}

// One-shot: only the first addition to the stage opens the saved view, and removing the listener
// keeps a later re-add from resetting the position.
void DolmTest::addedToStage() {
    connections_.unlisten(this, platform::Event::ADDED_TO_STAGE);
    openingSavedView_ = true;
    makePos(currentPos_, -1, -1, false);
}

double DolmTest::roomTilt() const {
    return walls_ ? walls_->rotationY() : 0;
}

// Progress entry 0 holds the stage; the stage is 0 when there is no document or no progress.
int DolmTest::stageValue() const {
    auto doc = document();
    auto progress = doc ? doc->progressArray() : nullptr;
    return progress ? platform::toInt32(progress->at(0).toNumber()) : 0;
}

bool DolmTest::flatLayout() const {
    auto doc = document();
    return doc ? doc->onMobile() > 0 : true;
}

bool DolmTest::highPerformance() const {
    auto doc = document();
    return doc && doc->high_performance();
}

// gameEnded_ is set even without a document; the save is written before the pause screen opens.
void DolmTest::quit() {
    gameEnded_ = true;
    auto doc = document();
    if (!doc) return;
    doc->saveGame(levelNum_, setItemArray_, worldInfoArray_, strip_.inventNumArray(), currentPos_);
    doc->openScreen(shell::Document::kPauseScreen, levelNum_);
}

// Calling it again does nothing. Listeners go off before anything is torn down, and main_ is reset
// only after the document has been asked to drop this clip.
void DolmTest::remove() {
    if (removed_) return;
    // Listeners off; every tween completion and timer of the engine does nothing from now on.
    connections_.disconnect();
    gameEnded_ = true;
    removed_ = true;
    // The current world goes with the engine, so nothing it started reaches the document later.
    if (wereld_) {
        tween::Tween::killTweensOf(wereld_);
        wereld_->remove();
        if (auto* parent = wereld_->parent()) parent->removeChild(wereld_.get());
        wereld_ = nullptr;
    }
    if (lockTimer_) {
        lockTimer_->stop();
        lockTimer_ = nullptr;
    }
    if (fx_) fx_->remove();
    // self<> uses shared_from_this, so remove needs a shared_ptr to still own the engine.
    tween::Tween::killTweensOf(self<DolmTest>());
    if (auto doc = document()) doc->removeChild(this);
    main_.reset();
}

// Starts a one-shot timer of ms milliseconds that replaces any earlier lock; gameLocked_ stays
// true until the newest timer fires.
void DolmTest::startLock(int ms, bool reset) {
    if (lockTimer_) {
        lockTimer_->stop();
        lockTimer_ = nullptr;
    }
    auto timer = platform::Timer::make(ms, 1);
    lockTimer_ = timer;
    std::weak_ptr<platform::Timer> weakTimer = timer;
    auto unlock = guarded([reset, weakTimer](DolmTest& engine) {
        // Only the newest lock ends the lock.
        if (engine.lockTimer_ != weakTimer.lock()) return;
        engine.gameLocked_ = false;
        if (reset) {
            engine.overlayMode_ = 0;
            // A shaking overlay leaves the room where it rests.
            engine.setX(0);
            engine.setY(0);
        }
        // Cleared so the next startLock finds no finished timer to stop.
        engine.lockTimer_ = nullptr;
    });
    timer->addEventListener(platform::TimerEvent::TIMER, unlock);
    gameLocked_ = true;
    timer->start();
}

// Saves right away, unlike the delayed save; with no document it does nothing.
void DolmTest::savingProgress() {
    if (auto doc = document()) doc->saveToDisk();
}

}  // namespace room
