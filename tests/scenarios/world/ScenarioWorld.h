#pragma once
// The first world of the scenario runner built for tests: a plain world that traces the view each
// build shows and the view the document had saved before it, so that a scenario can follow the
// room through its moves.

#include "room/World.h"

namespace scenario {

class ScenarioWorld : public room::World {
public:
    ScenarioWorld() : World("scenarioWorld") {}
    std::string className() const override { return "ScenarioWorld"; }

    void construct(int level, std::weak_ptr<shell::Document> document,
                   std::weak_ptr<room::DolmTest> engine) override;
    double getScaleWereld(int view) override { return view > 10 ? 1.7 : 1.5; }
    void createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) override;
    int whatClick(int, const platform::MovieClipRef&) override { return 2; }
    void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) override;
};

}  // namespace scenario
