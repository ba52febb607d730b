// Paintings: torn pieces hung from the inventory, dragged and snapped to their spots.
#include "worlds/ObjectsClass.h"

namespace worlds {

void ObjectsClass::placePainting(const platform::MovieClipRef& painting, double held, double offset,
                                 int key) {
    (void)painting, (void)held, (void)offset, (void)key;
}

void ObjectsClass::setPainting(const platform::MovieClipRef& painting, int key) {
    (void)painting, (void)key;
}

void ObjectsClass::savePainting(const platform::MovieClipRef& painting, int key, bool snap) {
    (void)painting, (void)key, (void)snap;
}

void ObjectsClass::loadPainting(const platform::MovieClipRef& painting, int key) {
    (void)painting, (void)key;
}

}  // namespace worlds
