/*
 * Gives the level worlds their shared set-up, tear-down and lookups. construct fills the item
 * names, runs the base construction and then makes the companion. remove cuts every listener and
 * late call before dropping the companion and the world's own lists. The lookups reach the engine
 * and document through their accessors and give neutral values (null, -1, 0) when either is gone
 * or the data is out of range.
 */
#include "worlds/LevelWorld.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "room/WorldHost.h"
#include "shell/Document.h"
#include "shell/SaveRecord.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "worlds/ObjectsClass.h"

namespace worlds {

void LevelWorld::construct(int level, std::weak_ptr<shell::Document> document,
                           std::weak_ptr<room::WorldHost> engine) {
    // itemNames is pure virtual, so each derived world supplies its own table here.
    itemNameArray = itemNames();
    room::World::construct(level, document, engine);
    objectClass = std::make_shared<ObjectsClass>(thisStage, thisWorld, level);
    arrival_.listen(this, platform::Event::ADDED_TO_STAGE, this, &LevelWorld::addedToStage);
}

void LevelWorld::addedToStage() {
    // The world only listens to learn that it arrived; nothing else is done on arrival.
    arrival_.disconnect();
}

void LevelWorld::remove() {
    // Listeners and late calls are cut first, so none fires into a world that is half torn down;
    // the companion is removed before its pointer is dropped so its own late calls end too.
    arrival_.disconnect();
    connections_.disconnect();
    if (objectClass) objectClass->remove();
    objectClass = nullptr;
    dragThing = nullptr;
    drawThing = nullptr;
    itemArray.clear();
    room::World::remove();
}

bool LevelWorld::clickedOn(const platform::DisplayObjectRef& clip) const {
    if (!clip) {
        platform::trace("NO ITEM TO CLICK");
        return false;
    }
    auto doc = document();
    if (!doc) return false;
    return clip->hitTestPoint(doc->mouseX(), doc->mouseY(), true);
}

platform::MovieClipRef LevelWorld::item(int n) const {
    auto engine = this->engine();
    // A gone engine and a number that is negative or past the engine's list both give null, not an
    // out-of-range read.
    if (!engine || n < 0 || static_cast<std::size_t>(n) >= engine->itemArray().size()) return nullptr;
    return engine->itemArray()[static_cast<std::size_t>(n)];
}

int LevelWorld::numberOf(const platform::MovieClipRef& item) {
    if (!item) return -1;
    const platform::Value n = item->get("num");
    // A missing or non-number num, NaN or an infinity all read -1; a finite fraction truncates
    // toward zero, so 3.7 gives 3.
    const double v = n.isNumber() ? n.asNumber() : -1;
    return std::isfinite(v) ? static_cast<int>(v) : -1;
}

double LevelWorld::worldInfo(int view, int index) const {
    auto engine = this->engine();
    // A grid view over the engine's array, made for this one read; with the engine gone every cell
    // reads 0 and setWorldInfo writes nothing.
    return engine ? shell::WorldStateGrid(engine->worldInfoArray()).at(view, index) : 0;
}

void LevelWorld::setWorldInfo(int view, int index, double value) const {
    if (auto engine = this->engine()) shell::WorldStateGrid(engine->worldInfoArray()).set(view, index, value);
}

int LevelWorld::storyProgress() const {
    auto doc = document();
    auto progress = doc ? doc->progressArray() : nullptr;
    // A progress array too short to hold the entry reads 0, as a missing document does.
    if (!progress || progress->length() <= shell::SaveRecord::kStoryProgress) return 0;
    const platform::Value v = progress->at(shell::SaveRecord::kStoryProgress);
    // A non-number reads 0; a fraction truncates, so 2.9 gives 2.
    return v.isNumber() ? static_cast<int>(v.toNumber()) : 0;
}

void LevelWorld::setStoryProgress(int value) const {
    auto doc = document();
    if (auto progress = doc ? doc->progressArray() : nullptr)
        progress->put(shell::SaveRecord::kStoryProgress, platform::Value(value));
}

void LevelWorld::playSound(const std::string& name, double volume) {
    shell::Sounds::current().playSound(name, volume, 0, nullptr);
}

}  // namespace worlds
