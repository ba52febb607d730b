#pragma once
// The world of level 2: a farm room whose frame n shows view n and whose children "d" + number are
// the view's items. The room engine makes one for every view it builds. The bodies are split by
// puzzle:
//   wereld6_2.cpp        the class, its item names, the view set-up and the rule table (hitItem)
//   wereld6_2Update.cpp  the frame step (clock case, phone ring, wheels, sails, top wheel)
//   wereld6_2Farm.cpp    top wheel, spinning wheel, parrot, flower pot, cow and udder
//   wereld6_2Wall4.cpp   television, telephone and clock (wall 4)
//   wereld6_2Story.cpp   the detective, the demon and the glide of the search scenes

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Array.h"
#include "worlds/LevelWorld.h"

namespace worlds {

class wereld6_2 : public LevelWorld {
public:
    static constexpr const char* kSymbol = "wereld6_2";

    wereld6_2() : LevelWorld(kSymbol) {}
    std::string className() const override { return kSymbol; }

    // --- the engine's calls ---
    double getScaleWereld(int view) override;
    void makeTurning(int view, const room::ItemList& items) override;
    void createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) override;
    void update() override;
    int whatClick(int view, const platform::MovieClipRef& item) override;
    void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) override;
    int selectItem(int itemNumber) override;

    // --- farm: top wheel, spinning wheel, parrot, flower pot, cow and udder ---
    void makeTopWheel(const platform::MovieClipRef& wheel);
    // One step of a tooth of the top wheel, repeated by its own tween while the wheel runs.
    void moveBack(const platform::MovieClipRef& wheel, const platform::MovieClipRef& tooth);
    void clickWiel(const platform::MovieClipRef& wheel, int selected);
    void clickParrot(const platform::MovieClipRef& parrot, int selected);
    void makeBloempot(const platform::MovieClipRef& pot);
    void clickBloempot(const platform::MovieClipRef& pot, int selected);
    void clickKoe(const platform::MovieClipRef& cow, int selected);
    void clickUier(const platform::MovieClipRef& udder, int selected);

    // --- wall 4: television, telephone and clock ---
    void makeTv(const platform::MovieClipRef& tv);
    void clickTv(const platform::MovieClipRef& tv, int selected);
    void clickPhone(const platform::MovieClipRef& phone, int selected);
    void makeClock(const platform::MovieClipRef& clock);
    void clickClock(const platform::MovieClipRef& clock, int selected);

    // --- story scenes ---
    void makeJorv(const platform::MovieClipRef& scene);
    void clickJorv(const platform::MovieClipRef& scene, int selected);
    void makeDemon(const platform::MovieClipRef& demon);
    void clickDemon(const platform::MovieClipRef& demon, int selected);
    void searchFor(const platform::MovieClipRef& clip);

protected:
    std::vector<std::string> itemNames() const override;

private:
    // The udder's milk: every teat squirts, the pan below fills.
    void makeMilk(const platform::MovieClipRef& udder);
    // The rules of the tearing paper (view 21), the opening clock case (view 4) and the pushed
    // body (view 4).
    void tearPaper(const platform::MovieClipRef& paper);
    void openClockCase(const platform::MovieClipRef& clockCase);
    void pushBody(const platform::MovieClipRef& body);
    // The pan place below the udder (view 11, item 2) and its twin on wall 1.
    void clickPanPlace(const platform::MovieClipRef& place, int selected);
    // Frame-step parts.
    void trembleClockCase(int view);
    void ringPhone(int view);
    void turnParts(int view);
    void shakeTopWheel(int view);
    // The row of the world-state grid that holds the clock's hands (the engine's own frame).
    int clockRow() const;
};

}  // namespace worlds
