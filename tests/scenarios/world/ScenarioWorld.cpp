/*
 * A world for scenario runs that traces what the room engine tells it. It traces the level and
 * saved view at construct, the view and number of non-null items at each createWereld, and each
 * release on an item. Releasing d3 on view 1 asks the engine to move to view 11.
 */
#include "ScenarioWorld.h"

#include "platform/core/Trace.h"
#include "room/DolmTest.h"
#include "shell/Document.h"

namespace scenario {

void ScenarioWorld::construct(int level, std::weak_ptr<shell::Document> document,
                              std::weak_ptr<room::DolmTest> engine) {
    World::construct(level, std::move(document), std::move(engine));
    itemNameArray.assign(121, "???");
    if (auto doc = this->document())
        platform::trace("scenario world: level " + std::to_string(level) + ", saved view " +
                        doc->progressArray()->at(level).toString());
}

void ScenarioWorld::createWereld(int view, const room::ItemList& items, const platform::ArrayRef&) {
    int count = 0;
    for (const auto& item : items) count += item != nullptr;
    platform::trace("scenario world: view " + std::to_string(view) + ", " + std::to_string(count) + " items");
}

void ScenarioWorld::hitItem(int view, const platform::MovieClipRef& item, bool up, int) {
    // Only releases are traced or acted on, and presses return at once.
    if (!up) return;
    platform::trace("scenario world: released " + item->name() + " on view " + std::to_string(view));
    // The door of wall 1 opens its close-up.
    if (view == 1 && item->name() == "d3")
        if (auto room = engine()) room->moveRoom(11);
}

}  // namespace scenario
