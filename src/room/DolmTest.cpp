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

constexpr int kInitialSlots = 16;
constexpr double kNoiseAlpha = 0.1;
constexpr int kGameWithoutIntro = 6;

}  // namespace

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

DolmTest::DolmTest(const shell::RoomArgs& args)
    : MovieClip(kSymbol),
      main(args.document),
      setItemArray(args.items ? args.items.array() : std::make_shared<platform::Array>()),
      worldInfoArray(args.world ? args.world.array() : std::make_shared<platform::Array>()),
      inventArray(kInitialSlots),
      inventNumArray(platform::Array::filled(kInitialSlots, Value(0))),
      inventLoadArray(args.inventory ? args.inventory.array()
                                     : platform::Array::filled(kInitialSlots, Value(0))),
      inventory(std::make_shared<platform::Sprite>()),
      levelNum(args.level),
      walls(child<platform::MovieClip>("walls")),
      pijlL(child<platform::MovieClip>("pijlL")),
      pijlR(child<platform::MovieClip>("pijlR")),
      pijlD(child<platform::MovieClip>("pijlD")),
      pijlU(child<platform::MovieClip>("pijlU")),
      blackFrame(child<platform::MovieClip>("blackFrame")) {
    // The room box is required; without the symbol the engine still works on an empty box.
    if (!walls) {
        platform::trace("DolmTest: the symbol has no room box \"walls\"");
        walls = std::make_shared<platform::MovieClip>();
        walls->setName("walls");
        addChild(walls);
    }
}

DolmTest::~DolmTest() = default;

void DolmTest::init() {
    addFrameScript(0, [this] { stop(); });
    stop();
    fxHost_ = std::make_shared<DolmTestFxHost>(*this);
    fx_ = std::make_unique<RoomFx>(fxHost_);
    auto doc = document();
    placeX = platform::toInt32(walls->x());
    placeY = platform::toInt32(walls->y());

    const int gameID = doc ? doc->gameID() : kGameWithoutIntro;
    auto progress = doc ? doc->progressArray() : nullptr;
    const bool levelInProgress =
        progress && levelNum >= 0 && static_cast<std::size_t>(levelNum) < progress->length();
    if (levelInProgress && progress->at(levelNum).toNumber() == 0) {
        if (gameID <= 1) setUpDolm();
        progress->put(levelNum, Value(3));
    }
    currentPos = levelInProgress ? platform::toInt32(progress->at(levelNum).toNumber()) : 3;
    if (currentPos == 0) currentPos = 3;

    auto& registry = platform::ClassRegistry::global();
    lightOver = fx_->light().makeLayer();
    addLayerBelowFrame(lightOver);
    if (gameID == 1)
        setLight(-1);
    else
        lightOver->setVisible(false);

    inventory->setX(stageWidth - 47);
    addChild(inventory);
    createInventory();

    connections_.listen(this, platform::MouseEvent::MOUSE_UP, this, &DolmTest::stageMouseUp);
    connections_.listen(this, platform::MouseEvent::MOUSE_DOWN, this, &DolmTest::stageMouseDown);
    connections_.listen(this, platform::Event::ADDED_TO_STAGE, this, &DolmTest::addedToStage);
    if (gameID != kGameWithoutIntro) makeIntro(levelNum);

    if (!flatLayout() && !highPerformance()) {
        ruis = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("ruisLayerMC"));
        if (ruis) {
            ruis->setAlpha(kNoiseAlpha);
            addLayerBelowFrame(ruis);
        }
    }
    overLayer = fx_->overlay().makeLayer();
    addLayerBelowFrame(overLayer);
    blackLayer = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("BlackScreen"));
    if (!blackLayer) blackLayer = std::make_shared<platform::MovieClip>();
    addLayerBelowFrame(blackLayer);
}

void DolmTest::addLayerBelowFrame(const platform::DisplayObjectRef& layer) {
    const int index = blackFrame ? getChildIndex(blackFrame) : -1;
    if (index >= 0)
        addChildAt(layer, index);
    else
        addChild(layer);
}

void DolmTest::addedToStage() {
    connections_.unlisten(this, platform::Event::ADDED_TO_STAGE);
    makePos(currentPos, -1, -1, false);
}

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

void DolmTest::quit() {
    gameEnded = true;
    auto doc = document();
    if (!doc) return;
    doc->saveGame(levelNum, setItemArray, worldInfoArray, inventNumArray, currentPos);
    doc->openScreen(shell::Document::kPauseScreen, levelNum);
}

void DolmTest::remove() {
    if (removed_) return;
    // Listeners off; every tween completion and timer of the engine does nothing from now on.
    connections_.disconnect();
    gameEnded = true;
    removed_ = true;
    // The current world goes with the engine, so nothing it started reaches the document later.
    if (wereld) {
        tween::Tween::killTweensOf(wereld);
        wereld->remove();
        if (auto* parent = wereld->parent()) parent->removeChild(wereld.get());
        wereld = nullptr;
    }
    if (lockTimer) {
        lockTimer->stop();
        lockTimer = nullptr;
    }
    if (fx_) fx_->remove();
    tween::Tween::killTweensOf(self<DolmTest>());
    if (auto doc = document()) doc->removeChild(this);
    main.reset();
}

void DolmTest::startLock(int ms, bool reset) {
    if (lockTimer) {
        lockTimer->stop();
        lockTimer = nullptr;
    }
    auto timer = platform::Timer::make(ms, 1);
    lockTimer = timer;
    std::weak_ptr<platform::Timer> weakTimer = timer;
    auto unlock = guarded([reset, weakTimer](DolmTest& engine) {
        // Only the newest lock ends the lock.
        if (engine.lockTimer != weakTimer.lock()) return;
        engine.gameLocked = false;
        if (reset) {
            engine.overlayMode = 0;
            // A shaking overlay leaves the room where it rests.
            engine.setX(0);
            engine.setY(0);
        }
        engine.lockTimer = nullptr;
    });
    timer->addEventListener(platform::TimerEvent::TIMER, unlock);
    gameLocked = true;
    timer->start();
}

void DolmTest::savingProgress() {
    if (auto doc = document()) doc->saveToDisk();
}

}  // namespace room
