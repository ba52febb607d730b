/*
 * Stores the level and weak links to document and engine; remove drops both links.
 */
#include "room/World.h"

namespace room {

void World::construct(int level, std::weak_ptr<shell::Document> document, std::weak_ptr<WorldHost> engine) {
    levelNum = level;
    thisStage = std::move(document);
    thisWorld = std::move(engine);
}

void World::remove() {
    thisStage.reset();
    thisWorld.reset();
}

}  // namespace room
