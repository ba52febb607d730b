/*
 * Holds the companion's weak links to the document and engine and its late calls; remove drops
 * them, after which engine() and document() return null and the container handlers return at once.
 */
#include "worlds/ObjectsClass.h"

#include "platform/core/Trace.h"
#include "room/WorldHost.h"
#include "shell/Document.h"

namespace worlds {

ObjectsClass::ObjectsClass(std::weak_ptr<shell::Document> document, std::weak_ptr<room::WorldHost> engine,
                           int level)
    : levelNum(level), thisWorld(std::move(engine)), thisStage(std::move(document)) {}

void ObjectsClass::remove() {
    // Cut first, so pending slides and strip turns stop before the links go.
    connections_.disconnect();
    thisWorld.reset();
    thisStage.reset();
}

bool ObjectsClass::clickedOn(const platform::DisplayObjectRef& clip) const {
    if (!clip) {
        platform::trace("NO ITEM TO CLICK");
        return false;
    }
    auto doc = document();
    if (!doc) return false;
    // The final true tests against drawn shapes rather than the bounding box.
    return clip->hitTestPoint(doc->mouseX(), doc->mouseY(), true);
}

}  // namespace worlds
