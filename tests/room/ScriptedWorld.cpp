/*
 * Gives the engine a world whose every call is scripted. Each override, except update, appends a
 * text line such as "hitItem 1 d3 up -1" to the static calls list, which the tests compare.
 * Answers come from the static scale, clickKind and selectAnswer. The rule hook runs on item
 * presses and releases, and onCreate runs on builds. All of this state is shared by every
 * instance, and reset() restores the defaults between tests.
 */
#include "ScriptedWorld.h"

namespace roomtest {

void ScriptedWorld::reset() {
    calls.clear();
    scale = 1.7;
    clickKind = 2;
    selectAnswer = 0;
    rule = nullptr;
    onCreate = nullptr;
    updates = 0;
}

void ScriptedWorld::construct(int level, std::weak_ptr<shell::Document> document,
                              std::weak_ptr<room::WorldHost> engine) {
    World::construct(level, std::move(document), std::move(engine));
    // Names cover item numbers 0 to 120; only 22 and 60 get real names, and 61 gets an empty one.
    itemNameArray.assign(121, "???");
    itemNameArray[22] = "strong rope";
    itemNameArray[60] = "key";
    itemNameArray[61] = "";
    calls.push_back("construct " + std::to_string(level));
}

double ScriptedWorld::getScaleWereld(int view) {
    calls.push_back("getScaleWereld " + std::to_string(view));
    return scale;
}

void ScriptedWorld::makeTurning(int view, const room::ItemList& items) {
    calls.push_back("makeTurning " + std::to_string(view));
    // Only on view 4, and only when item 5 exists, is that item given a "turning1" part and
    // weights, so the parallax pass has something to move there.
    if (view == 4 && items.size() > 5 && items[5]) {
        items[5]->set("turning1", platform::Value("buiten"));
        if (auto part = items[5]->getChildByName("buiten")) part->set("turningX", platform::Value(1));
        items[5]->set("turningX", platform::Value(1));
    }
}

void ScriptedWorld::createWereld(int view, const room::ItemList&, const platform::ArrayRef& row) {
    // Whether the engine passed a row is recorded, which tells the tests whether a grid row
    // reached the build.
    calls.push_back(std::string("createWereld ") + std::to_string(view) + (row ? " row" : " no row"));
    if (onCreate) onCreate(*this, view);
}

void ScriptedWorld::update() {
    // update only counts and is not recorded in calls, so the per-frame updates do not fill the
    // list the tests compare.
    ++updates;
}

int ScriptedWorld::whatClick(int view, const platform::MovieClipRef& item) {
    calls.push_back("whatClick " + std::to_string(view) + " " + item->name());
    return clickKind;
}

void ScriptedWorld::hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) {
    calls.push_back("hitItem " + std::to_string(view) + " " + item->name() + (up ? " up " : " down ") +
                    std::to_string(selected));
    // The call is recorded before the rule runs, so it comes before any calls the rule causes,
    // such as the builds of a moveRoom.
    if (rule) rule(*this, view, item, up, selected);
}

int ScriptedWorld::selectItem(int itemNumber) {
    calls.push_back("selectItem " + std::to_string(itemNumber));
    return selectAnswer;
}

void ScriptedWorld::remove() {
    calls.push_back("remove");
    // The record is added before the base removal runs.
    World::remove();
}

}  // namespace roomtest
