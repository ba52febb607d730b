// Construction, removal, leaving the level and the input lock of the room engine.
#include "room/DolmTest.h"

#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/TimerEvent.h"
#include "shell/Document.h"
#include "tween/Tween.h"

namespace room {

using platform::MovieClipRef;
using platform::Value;

namespace {

constexpr int kInitialSlots = 16;
constexpr double kLightY = 280;
constexpr double kNoiseAlpha = 0.1;
constexpr int kGameWithoutIntro = 6;

}  // namespace

std::string DolmTest::worldClassName(int gameID, int level) {
    std::string name = "wereld" + std::to_string(gameID);
    if (gameID != 1 && level >= 2) name += "_" + std::to_string(level);
    return name;
}

std::shared_ptr<DolmTest> DolmTest::create(int level, platform::ArrayRef itemGrid,
                                           platform::ArrayRef worldGrid, platform::ArrayRef inventory,
                                           std::weak_ptr<shell::Document> document) {
    auto engine = std::make_shared<DolmTest>();
    engine->construct(level, std::move(itemGrid), std::move(worldGrid), std::move(inventory),
                      std::move(document));
    return engine;
}

DolmTest::DolmTest()
    : MovieClip(kSymbol),
      inventArray(kInitialSlots),
      inventNumArray(platform::Array::filled(kInitialSlots, Value(0))),
      inventLoadArray(platform::Array::filled(kInitialSlots, Value(0))),
      inventory(std::make_shared<platform::Sprite>()) {
    walls = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("walls"));
    pijlL = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("pijlL"));
    pijlR = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("pijlR"));
    pijlD = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("pijlD"));
    pijlU = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("pijlU"));
    blackFrame = std::dynamic_pointer_cast<platform::MovieClip>(getChildByName("blackFrame"));
    // The room box is required; without the symbol the engine still works on an empty box.
    if (!walls) {
        platform::trace("DolmTest: the symbol has no room box \"walls\"");
        walls = std::make_shared<platform::MovieClip>();
        walls->setName("walls");
        addChild(walls);
    }
}

DolmTest::~DolmTest() = default;

void DolmTest::construct(int level, platform::ArrayRef itemGrid, platform::ArrayRef worldGrid,
                         platform::ArrayRef inventoryList, std::weak_ptr<shell::Document> document) {
    addFrameScript(0, [this] { stop(); });
    stop();
    main = std::move(document);
    auto doc = this->document();
    placeX = platform::toInt32(walls->x());
    placeY = platform::toInt32(walls->y());
    setItemArray = itemGrid ? std::move(itemGrid) : std::make_shared<platform::Array>();
    worldInfoArray = worldGrid ? std::move(worldGrid) : std::make_shared<platform::Array>();
    if (inventoryList) inventLoadArray = std::move(inventoryList);
    levelNum = level;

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
    lightOver = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("lightOverMC"));
    if (lightOver) {
        lightOver->setY(kLightY);
        addLayerBelowFrame(lightOver);
        if (gameID == 1)
            setLight(-1);
        else
            lightOver->setVisible(false);
    }

    inventory->setX(stageWidth - 47);
    addChild(inventory);
    createInventory();

    std::weak_ptr<DolmTest> weak = self<DolmTest>();
    mouseDownListener_ = platform::Function::make([weak] {
        if (auto engine = weak.lock()) engine->stageMouseDown();
    });
    mouseUpListener_ = platform::Function::make([weak] {
        if (auto engine = weak.lock()) engine->stageMouseUp();
    });
    addedListener_ = platform::Function::make([weak] {
        if (auto engine = weak.lock()) engine->addedToStage();
    });
    addEventListener(platform::MouseEvent::MOUSE_UP, mouseUpListener_);
    addEventListener(platform::MouseEvent::MOUSE_DOWN, mouseDownListener_);
    addEventListener(platform::Event::ADDED_TO_STAGE, addedListener_);

    if (!flatLayout() && !highPerformance()) {
        ruis = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("ruisLayerMC"));
        if (ruis) {
            ruis->setAlpha(kNoiseAlpha);
            addLayerBelowFrame(ruis);
        }
    }
    overLayer = std::dynamic_pointer_cast<platform::MovieClip>(registry.createDisplayObject("overLayerMC"));
    if (overLayer) addLayerBelowFrame(overLayer);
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
    removeEventListener(platform::Event::ADDED_TO_STAGE, addedListener_);
    addedListener_ = nullptr;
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
    removeEventListener(platform::MouseEvent::MOUSE_UP, mouseUpListener_);
    removeEventListener(platform::MouseEvent::MOUSE_DOWN, mouseDownListener_);
    if (addedListener_) removeEventListener(platform::Event::ADDED_TO_STAGE, addedListener_);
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
    timer->addEventListener(platform::TimerEvent::TIMER,
                            platform::Function::make(std::function<void()>(unlock)));
    gameLocked = true;
    timer->start();
}

void DolmTest::savingProgress() {
    if (auto doc = document()) doc->saveToDisk();
}

}  // namespace room
