// Locked containers: the combination chest, the cabinet and the drawer.
#include "worlds/ObjectsClass.h"

namespace worlds {

void ObjectsClass::clickLade(const platform::MovieClipRef& drawer, int content, int held, int key, int step) {
    (void)drawer, (void)content, (void)held, (void)key, (void)step;
}

void ObjectsClass::setKastje(const platform::MovieClipRef& cabinet, double held, double key, bool flag) {
    (void)cabinet, (void)held, (void)key, (void)flag;
}

void ObjectsClass::setChest(const platform::MovieClipRef& chest, int max, const std::vector<int>& code,
                            int item, std::function<void()> onOpen) {
    (void)chest, (void)max, (void)code, (void)item, (void)onOpen;
}

}  // namespace worlds
