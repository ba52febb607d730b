#pragma once
// The world of level 3, the last one: a water system. A reservoir rises while the hatch of wall 2 is
// open and sinks back otherwise; a wheel and an outflow (wall 3) carry the water to a tank (wall 4)
// once the story allows it; a duck swims on the pond (wall 1) and grows fat by eating; a fish lives
// under the water; the two dolms are dropped into the tank, the black one ends the story in the
// dark. The bodies are split by puzzle:
//   wereld6_3.cpp        the class, its item names, the view set-up and the rule table (hitItem)
//   wereld6_3Update.cpp  the frame step: wheel, water level, outflow, duck, surfaces
//   wereld6_3Tank.cpp    the tank, the water to it and the ending
//   wereld6_3Pond.cpp    the fish, the hatch and the duck

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Array.h"
#include "worlds/LevelWorld.h"

namespace worlds {

class wereld6_3 : public LevelWorld {
public:
    static constexpr const char* kSymbol = "wereld6_3";

    wereld6_3() : LevelWorld(kSymbol) {}
    std::string className() const override { return kSymbol; }

    // --- the engine's calls ---
    double getScaleWereld(int view) override;
    void makeTurning(int view, const room::ItemList& items) override;
    void createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) override;
    void update() override;
    int whatClick(int view, const platform::MovieClipRef& item) override;
    void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) override;
    int selectItem(int itemNumber) override;

    // --- tank and water ---
    void clickTank(const platform::MovieClipRef& tank, int selected);
    // Water starts (true) or stops (false) running to the tank.
    void switchWater(bool flowing = false);

    // --- fish, hatch and duck ---
    void makeVis(const platform::MovieClipRef& fish, bool unread = false);
    void clickVis(const platform::MovieClipRef& fish, int selected);
    void clickLuik(const platform::MovieClipRef& hatch, int selected);
    void clickEend(const platform::MovieClipRef& duck, int selected);

    // The reservoir's level (row 2, entry 1 of the world-state grid).
    double waterLevel() const;

protected:
    std::vector<std::string> itemNames() const override;

private:
    // A dolm in the tank is dropped by throwing the switch; `dark` for the black one.
    void throwSwitch(const platform::MovieClipRef& tank, int frame, bool dark);
    // The end of a dolm's fall.
    void endMove(const platform::MovieClipRef& tank);
    // Frame-step parts.
    void turnWheel();
    void flicker();
    void stepDuck();
    void stepWater(int view);
    void stepOutflow();
    void followWater(int view);
    // The item the frame step cannot do without; when missing it is traced once and the step skipped.
    platform::MovieClipRef requiredItem(int n, const char* what);
    std::vector<int> missingTraced_;
};

}  // namespace worlds
