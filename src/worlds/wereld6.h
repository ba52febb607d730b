#pragma once
// The world of level 1: a timeline clip whose frame n shows view n and whose children "d" + number
// are the view's items. The room engine makes one for every view it builds and drives it through
// the world calls; the rules of the level turn a released item into a puzzle step and call the
// engine back. The bodies are split by puzzle:
//   wereld6.cpp         the class, its item names and the rule table (hitItem, openDoor)
//   wereld6Setup.cpp    view set-up, tilt marks, the frame step and the speech bubble
//   wereld6Fire.cpp     fire boxes, oven and stove (view 11)
//   wereld6Bed.cpp      the box bed and the old woman (views 4 and 14)
//   wereld6Mould.cpp    the mould (view 31), the turning wheels (view 2), the teeth (view 24)
//   wereld6Memory.cpp   the memory game (view 13)
//   wereld6Brain.cpp    the brain and the shifting panel (view 13), the ceiling (views 5 to 9)
//   wereld6Machine.cpp  the machine and its moving piece (view 3)

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Array.h"
#include "worlds/LevelWorld.h"

namespace worlds {

class wereld6 : public LevelWorld {
public:
    static constexpr const char* kSymbol = "wereld6";

    wereld6() : LevelWorld(kSymbol) {}
    std::string className() const override { return kSymbol; }

    // --- the engine's calls ---
    double getScaleWereld(int view) override;
    void makeTurning(int view, const room::ItemList& items) override;
    void createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) override;
    void update() override;
    int whatClick(int view, const platform::MovieClipRef& item) override;
    void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) override;
    int selectItem(int itemNumber) override;

    // The chest of view 34 opened: the door of view 4 shows its unlocked frame.
    void openDoor();

    // --- speech bubble (`praatWolk` of a clip, with its sub-clip `vlak`) ---
    void makePraat(const platform::MovieClipRef& clip, int frame);
    void closePraat(const platform::MovieClipRef& clip);

    // --- fire boxes, oven and stove ---
    void clickVuurBak(const platform::MovieClipRef& box, int selected = -1, int step = 80);
    void clickOven(const platform::MovieClipRef& oven, int selected);
    void clickFornuis(const platform::MovieClipRef& plate, int selected);

    // --- box bed and the old woman ---
    void setVrouw(const platform::MovieClipRef& bed);
    void clickBedStee(const platform::MovieClipRef& bed, int selected);
    // End of a talk (done false) or of a knitting (done true).
    void endMove(const platform::MovieClipRef& bed, bool done = false);

    // --- mould, turning wheels and teeth ---
    void clickMal(const platform::MovieClipRef& mould, int selected);
    void makeTopWheel(const platform::MovieClipRef& wheel);
    // One step of a tooth of a turning wheel, repeated by its own tween.
    void moveBack(const platform::MovieClipRef& tooth);
    void clickGebit(const platform::MovieClipRef& dentures, int selected);
    void wiebel(const platform::MovieClipRef& dentures, int n);
    void gebitWin(const platform::MovieClipRef& dentures);
    void gebitReset(const platform::MovieClipRef& dentures);

    // --- memory game ---
    void clickMemory(const platform::MovieClipRef& board, int selected);
    void memoryReset(const platform::MovieClipRef& board);
    void makeCard(const platform::MovieClipRef& board);
    void flipCard(const platform::MovieClipRef& board, const platform::MovieClipRef& card);
    static platform::ArrayRef shuffleArray(const platform::ArrayRef& list);
    void memoryWin(const platform::MovieClipRef& board);

    // --- brain, shifting panel and ceiling ---
    void clickBrain(const platform::MovieClipRef& brain, int selected);
    void clickShift(const platform::MovieClipRef& panel, int selected);
    void makePlafond(const platform::MovieClipRef& ceiling);

    // --- machine ---
    void clickMachine(const platform::MovieClipRef& machine, int selected);
    void makeMachine(const platform::MovieClipRef& machine);

protected:
    std::vector<std::string> itemNames() const override;

private:
    // The ceiling's web in the world-state grid: row 5, entry 10 (up to 1 hanging, 2 burnt, 10 the
    // key behind it taken).
    static constexpr int kWebRow = 5;
    static constexpr int kWebEntry = 10;

    // Steps of the frame step on view 3: the machine's wheel and lamp, the shaking piece, the
    // piece steered by the machine's buttons and pushed back by the walls of its track.
    void stepMachine();
    void shakePiece();
    void steerPiece();
    // The rules of the ceiling (views 5 to 8) for its one item: web, key and hatch.
    void clickCeiling(int view, const platform::MovieClipRef& ceiling, int selected);
};

}  // namespace worlds
