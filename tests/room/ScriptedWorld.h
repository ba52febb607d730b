#pragma once
// A small world for the room engine's tests: records every call the engine makes, answers with
// scripted values and runs a scripted rule on item presses and releases.

#include <functional>
#include <string>
#include <vector>

#include "room/DolmTest.h"
#include "room/World.h"

namespace roomtest {

class ScriptedWorld : public room::World {
public:
    static constexpr const char* kSymbol = "scriptedWorld";
    using Rule = std::function<void(ScriptedWorld&, int view, const platform::MovieClipRef& item, bool up,
                                    int selected)>;

    ScriptedWorld() : World(kSymbol) {}
    std::string className() const override { return "ScriptedWorld"; }

    void construct(int level, std::weak_ptr<shell::Document> document,
                   std::weak_ptr<room::WorldHost> engine) override;
    double getScaleWereld(int view) override;
    void makeTurning(int view, const room::ItemList& items) override;
    void createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) override;
    void update() override;
    int whatClick(int view, const platform::MovieClipRef& item) override;
    void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) override;
    int selectItem(int itemNumber) override;
    void remove() override;

    // Script and record, shared by all instances (a world lives for one view).
    static inline std::vector<std::string> calls;
    static inline double scale = 1.7;
    static inline int clickKind = 2;
    static inline int selectAnswer = 0;
    static inline Rule rule;
    static inline std::function<void(ScriptedWorld&, int view)> onCreate;
    static inline int updates = 0;
    static void reset();
};

}  // namespace roomtest
