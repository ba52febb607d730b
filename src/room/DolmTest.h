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
#include "room/InventoryStrip.h"
#include "room/RoomFx.h"
#include "room/RoomPoses.h"
#include "room/World.h"
#include "room/WorldHost.h"
#include "shell/RoomArgs.h"
#include "shell/Screen.h"
#include "tween/Ease.h"

namespace shell {
class Document;
}

namespace room {

class DolmTestFxHost;

class DolmTest : public platform::MovieClip, public shell::Screen, public WorldHost {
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
    void moveRoom(int pos, int dir = -1, bool keep = false, int extra = -1) override;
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
    // The item a touch at a stage point goes to: items 10 and up first, then 0 to 9, the lower
    // number first in each group; null where no item's shape is hit.
    platform::MovieClipRef itemAt(double x, double y) const;
    void hitItem(int index, const platform::MovieClipRef& item, bool up = false);
    void getItem(const platform::MovieClipRef& item);
    void gotoInvent(const platform::MovieClipRef& item, int view);
    void makeBump(const platform::MovieClipRef& item, int kind = 0) override;
    void destroyItem(const platform::MovieClipRef& item);
    // Shows a frame of an item of the view on show (or fades it out and removes it for a frame
    // below 0) and stores it; with a view of 0 or above only the stored state of that view changes.
    void setFrame(const platform::MovieClipRef& item, const platform::Value& frame, int view = -1) override;
    void setOtherFrame(int number, const platform::Value& frame, int view = -1, int view2 = -1) override;
    void playItem(int number, const platform::Value& frame, int view = -1);
    void saveWorldInfo(int index, const platform::Value& value, int view = -1) override;
    // The stored state of an item on a view (0 when never written).
    double itemState(int view, int item) const override;

    // --- inventory strip ---
    void createInventory();
    // add true: `a` is an item number, put into `slot` or the first free slot; add false: `a` is
    // the slot to empty.
    void setInventory(int a, bool add = false, int slot = -1) override;
    void selectInventory(bool up = false);
    // Makes the item in a slot the selected one and marks its slot (a tap on it does this before
    // it names the item and asks the world); a slot without an item changes nothing.
    void selectSlot(int slot);
    void useItem(const platform::DisplayObjectRef& ignored = nullptr) override;
    // Whether the strip has a free slot for a pick-up.
    bool hasFreeSlot() const;

    // --- presentation services (speech cloud, overlay, light, particles, disk save) ---
    void makeTxt(const std::string& text = "???", double x = 380, double y = 30, int seconds = 2) override;
    void setOverLay(int mode = 1, int ms = 2000) override;
    void setLight(int n = -1);
    void createParticle(const platform::Value& type, double x = -1, double y = -1, bool unread = true,
                        const std::string& action = "none") override;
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
    std::shared_ptr<shell::Document> document() const { return main_.lock(); }
    // The stage value: entry 0 of the document's progress (0 when there is no document).
    int stageValue() const;
    bool flatLayout() const;
    bool highPerformance() const;

    // --- what the engine shows and keeps, read-only ---
    // The view on show and the return view a close-up keeps (-1: none).
    int currentPos() const override { return currentPos_; }
    int lastPos() const { return lastPos_; }
    const ItemList& itemArray() const override { return itemArray_; }
    // The level's item-state grid (row = view, column = item) and world-state grid: the document's own.
    platform::ArrayRef setItemArray() const { return setItemArray_; }
    platform::ArrayRef worldInfoArray() const override { return worldInfoArray_; }
    double roomTilt() const override;
    int levelFrame() const override { return currentFrame(); }
    bool onStage() const override { return stage() != nullptr; }
    // The world of the view on show (null while none is shown).
    const WorldRef& wereld() const { return wereld_; }
    int levelNum() const { return levelNum_; }
    bool gameEnded() const { return gameEnded_; }
    bool gameLocked() const { return gameLocked_; }
    int overlayMode() const { return overlayMode_; }
    bool mouseDown() const { return mouseDown_; }
    // The item pressed last and not yet released.
    const platform::MovieClipRef& clickedItem() const { return clickedItem_; }
    // The room box's rest position.
    int placeX() const { return poses_.placeX(); }
    int placeY() const { return poses_.placeY(); }

    // Layers and timeline children of the engine's symbol.
    const platform::MovieClipRef& walls() const { return walls_; }
    const platform::MovieClipRef& blackLayer() const { return blackLayer_; }
    const platform::MovieClipRef& overLayer() const { return overLayer_; }
    const platform::MovieClipRef& lightOver() const { return lightOver_; }
    const platform::MovieClipRef& ruis() const { return ruis_; }
    const platform::MovieClipRef& menuKnop() const { return menuKnop_; }
    const platform::MovieClipRef& pijlL() const { return pijlL_; }
    const platform::MovieClipRef& pijlR() const { return pijlR_; }
    const platform::MovieClipRef& pijlD() const { return pijlD_; }
    const platform::MovieClipRef& pijlU() const { return pijlU_; }

    // The strip: its clip, slot -> item clip (null when empty), slot -> item number (the saved
    // inventory list), slot -> slot frame, the slot at the top, the height of a slot, the selection.
    const InventoryStrip& strip() const { return strip_; }
    const platform::SpriteRef& inventory() const { return strip_.inventory(); }
    const std::vector<platform::MovieClipRef>& inventArray() const { return strip_.inventArray(); }
    platform::ArrayRef inventNumArray() const { return strip_.inventNumArray(); }
    const std::vector<platform::MovieClipRef>& inventVakjesArray() const {
        return strip_.inventVakjesArray();
    }
    int inventoryPos() const { return strip_.inventoryPos(); }
    double inventHeight() const { return strip_.inventHeight(); }
    const platform::MovieClipRef& selectedItem() const { return strip_.selectedItem(); }
    int selectedNum() const { return strip_.selectedNum(); }
    int selectedPos() const { return strip_.selectedPos(); }

private:
    friend class DolmTestFxHost;

    double basicTime_ = 1;
    double fadeTime_ = 0.2;
    int currentPos_ = 3;
    int lastPos_ = -1;
    WorldRef wereld_;
    std::weak_ptr<shell::Document> main_;
    platform::ArrayRef setItemArray_;
    platform::ArrayRef worldInfoArray_;
    ItemList itemArray_;
    platform::MovieClipRef clickedItem_;
    platform::MovieClipRef menuKnop_;
    bool mouseDown_ = false;
    int stageWidth_ = 800, stageHeight_ = 480;
    bool gameEnded_ = false;
    int levelNum_ = -1;
    platform::MovieClipRef blackLayer_;
    platform::MovieClipRef overLayer_;
    platform::MovieClipRef ruis_;
    bool gameLocked_ = false;
    int overlayMode_ = 0;
    platform::MovieClipRef lightOver_;
    int saveIval_ = 0;
    platform::TimerRef lockTimer_;
    bool trueLevel_ = false;
    platform::MovieClipRef walls_;
    platform::MovieClipRef pijlL_, pijlR_, pijlD_, pijlU_;
    platform::MovieClipRef blackFrame_;
    InventoryStrip strip_;
    RoomPoses poses_;

    void addedToStage();
    RoomLayout layout() const;
    void addLayerBelowFrame(const platform::DisplayObjectRef& layer);
    void setPlanes(int view);
    void setArrows(int view);
    void scheduleDiskSave();
    void saveLevel();
    void placeWorld();
    // Shows an item's name in the speech cloud when the world has one.
    void nameItem(int number);
    void destroyItemOn(const platform::MovieClipRef& item, int view);
    void pulse(const platform::MovieClipRef& item, double scale, bool up);

    // A callback for a tween or timer that does nothing once the engine is gone or removed.
    template <class F>
    platform::FunctionRef guarded(F body) {
        return connections_.guard([this, body = std::move(body)] { body(*this); });
    }

    bool removed_ = false;
    // The next build opens the level at its saved view, which the world may not have.
    bool openingSavedView_ = false;
    std::shared_ptr<DolmTestFxHost> fxHost_;
    std::unique_ptr<RoomFx> fx_;
    // Listeners and late calls of the engine; cut by `remove`.
    platform::Connections connections_;
};

using DolmTestRef = std::shared_ptr<DolmTest>;

}  // namespace room
