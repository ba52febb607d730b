#pragma once
// The room engine: the six-faced room of one level. The document makes one each time the room
// screen of a level opens and removes it when another screen opens. Every view is built with a
// fresh world object (found by class name); the engine turns, tilts and zooms the room box between
// views, takes the player's touches, collects items into the inventory strip, hands presses to the
// world's puzzle rules and records every change in the level's state arrays, which it shares with
// the document's save record.
//
// Views: 1 to 4 the walls (right of 4 is 1), 5 to 8 the ceiling seen from wall n - 4, 11 to 79
// close-ups (see ViewNumber.h), above 100 special scenes without navigation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/events/Connections.h"
#include "platform/time/Timer.h"
#include "platform/value/Array.h"
#include "room/RoomFx.h"
#include "room/World.h"
#include "shell/RoomArgs.h"
#include "shell/Screen.h"
#include "tween/Ease.h"

namespace shell {
class Document;
}

namespace room {

class DolmTestFxHost;

class DolmTest : public platform::MovieClip, public shell::Screen {
public:
    static constexpr const char* kSymbol = "DolmTest";
    // The world's class name: "wereld" + game number, then "_" + level from level 2 on.
    static std::string worldClassName(int gameID, int level);

    // Makes the engine for a level with the level's shared arrays: item-state grid, world-state
    // grid and saved inventory list (a missing one starts empty). The document is not owned.
    // The same as `platform::create<DolmTest>(RoomArgs{...})`.
    static std::shared_ptr<DolmTest> create(int level, platform::ArrayRef itemGrid,
                                            platform::ArrayRef worldGrid, platform::ArrayRef inventory,
                                            std::weak_ptr<shell::Document> document);

    // Takes the bundle; `init` builds layers, strip and listeners (made by `platform::create`).
    explicit DolmTest(const shell::RoomArgs& args);
    ~DolmTest() override;
    void init();
    std::string className() const override { return kSymbol; }

    // --- shell::Screen ---
    // The per-frame step: the world's update, the strip drag, the tilt of marked item parts.
    void update() override;
    // Takes the engine off the document: listeners off, the current world removed, the document
    // let go. Late tweens and timers find it removed and do nothing.
    void remove() override;

    // --- view building ---
    // Builds view `pos`; `dir` picks the start pose (0 down, 1 left, 2 up, 3 right, 5 zoom),
    // `extra` a return view to remember, `keep` a move that leaves a pending return view alone.
    void makePos(int pos, int dir = -1, int extra = -1, bool keep = false);
    // Leaves the level for the pause screen.
    void quit();
    // Locks input for `ms` thousandths of a second; `reset` sets the overlay mode back to 0 after.
    void startLock(int ms = 5000, bool reset = false);

    // --- moves and poses ---
    void moveRoom(int pos, int dir = -1, bool keep = false, int extra = -1);
    void toCeiling(int pos, int dir = 0);
    void turnUp(double time = 0);
    void turnDown(double time = 0);
    void turnLeft(double time = 0);
    void turnRight(double time = 0);
    void setDown();
    void setLeft();
    void setUp();
    void setRight();
    void setZoom();
    void turnBack(double time = 0);
    void bumpOut(const platform::MovieClipRef& item, bool force = false);
    void bumpUp(const platform::MovieClipRef& item);
    void bumpDown(const platform::MovieClipRef& item);

    // --- touch input ---
    void stageMouseDown();
    void stageMouseUp();

    // --- items ---
    void fillItemArray(const WorldRef& world);
    void clickItem(bool up = false);
    void hitItem(int index, const platform::MovieClipRef& item, bool up = false);
    void getItem(const platform::MovieClipRef& item);
    void gotoInvent(const platform::MovieClipRef& item, int view);
    void makeBump(const platform::MovieClipRef& item, int kind = 0);
    void destroyItem(const platform::MovieClipRef& item);
    // Shows a frame of an item of the view on show (or fades it out and removes it for a frame
    // below 0) and stores it; with a view of 0 or above only the stored state of that view changes.
    void setFrame(const platform::MovieClipRef& item, const platform::Value& frame, int view = -1);
    void setOtherFrame(int number, const platform::Value& frame, int view = -1, int view2 = -1);
    void playItem(int number, const platform::Value& frame, int view = -1);
    void saveWorldInfo(int index, const platform::Value& value, int view = -1);
    // The stored state of an item on a view (0 when never written).
    double itemState(int view, int item) const;

    // --- inventory strip ---
    void createInventory();
    void loadInventory(const platform::ArrayRef& list);
    // add true: `a` is an item number, put into `slot` or the first free slot; add false: `a` is
    // the slot to empty.
    void setInventory(int a, bool add = false, int slot = -1);
    void selectInventory(bool up = false);
    void useItem(const platform::DisplayObjectRef& ignored = nullptr);
    // Whether the strip has a free slot for a pick-up.
    bool hasFreeSlot() const;

    // --- presentation services (speech cloud, overlay, light, particles, disk save) ---
    void makeTxt(const std::string& text = "???", double x = 380, double y = 30, int seconds = 2);
    void setOverLay(int mode = 1, int ms = 2000);
    void setLight(int n = -1);
    void createParticle(const platform::Value& type, double x = -1, double y = -1, bool flag = true,
                        const std::string& action = "none");
    void savingProgress();
    void makeIntro(int n = -1);
    void killIntro();
    void removeIntro(int n = -1);

    // Empty operations kept for the worlds and other game numbers.
    void newTurn() {}
    void zoomRoom(double time = 1) { (void)time; }
    void setUpDolm() {}

    // The speech cloud, overlay, light, intro and particles (null before construction).
    RoomFx* presentation() const { return fx_.get(); }

    // The document while the engine is on it; null after `remove`.
    std::shared_ptr<shell::Document> document() const { return main.lock(); }
    // The stage value: entry 0 of the document's progress (0 when there is no document).
    int stageValue() const;
    bool flatLayout() const;
    bool highPerformance() const;

    // --- fields (the worlds read and write them) ---
    int placeX = 0, placeY = 0;
    double basicTime = 1;
    double fadeTime = 0.2;
    int currentPos = 3;
    int lastPos = -1;
    WorldRef wereld;
    std::weak_ptr<shell::Document> main;
    // The level's item-state grid (row = view, column = item) and world-state grid: the document's own.
    platform::ArrayRef setItemArray;
    platform::ArrayRef worldInfoArray;
    ItemList itemArray;
    // Strip: slot -> item clip (null when empty) and slot -> item number (the saved inventory list).
    std::vector<platform::MovieClipRef> inventArray;
    platform::ArrayRef inventNumArray;
    platform::ArrayRef inventLoadArray;
    platform::MovieClipRef clickedItem;
    platform::MovieClipRef menuKnop;
    bool mouseDown = false;
    int stageWidth = 800, stageHeight = 480;
    platform::SpriteRef inventory;
    double inventHeight = 480.0 / 7;
    int inventoryPos = 0;
    double inventY = 0;
    platform::MovieClipRef selectedItem;
    int selectedNum = -1;
    bool gameEnded = false;
    int levelNum = -1;
    platform::MovieClipRef blackLayer;
    platform::MovieClipRef overLayer;
    platform::MovieClipRef ruis;
    std::vector<platform::MovieClipRef> inventVakjesArray;
    bool gameLocked = false;
    int overlayMode = 0;
    platform::MovieClipRef lightOver;
    int saveIval = 0;
    double downY = -1, inventStartY = -1;
    int inventNum = 17;
    int inventDown = -1;
    int selectedPos = -1;
    platform::TimerRef lockTimer;
    bool trueLevel = false;

    // Timeline children of the engine's symbol.
    platform::MovieClipRef walls;
    platform::MovieClipRef pijlL, pijlR, pijlD, pijlU;
    platform::MovieClipRef blackFrame;

private:
    void addedToStage();
    void addLayerBelowFrame(const platform::DisplayObjectRef& layer);
    void setPlanes(int view);
    void setArrows(int view);
    void scheduleDiskSave();
    void saveLevel();
    void placeWorld();
    // The largest slot index the strip may scroll to.
    int lastScrollPos() const;
    void scrollStrip(const tween::EaseRef& ease = nullptr);
    int freeSlot(bool growing);
    void addSlotFrame(int slot);
    void destroyItemOn(const platform::MovieClipRef& item, int view);
    void growStrip(int slots);
    // Keeps an item the full strip cannot show in the saved slot 0; false when that is taken too.
    bool keepInSlotZero(int number);
    void pulse(const platform::MovieClipRef& item, double scale, bool up);

    // A callback for a tween or timer that does nothing once the engine is gone or removed.
    template <class F>
    platform::FunctionRef guarded(F body) {
        return connections_.guard([this, body = std::move(body)] { body(*this); });
    }

    bool removed_ = false;
    std::shared_ptr<DolmTestFxHost> fxHost_;
    std::unique_ptr<RoomFx> fx_;
    double wallsStartScale_ = 1;
    // Listeners and late calls of the engine; cut by `remove`.
    platform::Connections connections_;
};

using DolmTestRef = std::shared_ptr<DolmTest>;

}  // namespace room
