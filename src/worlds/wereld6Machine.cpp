// The machine of view 3: its buttons steer the moving piece; its belt delivers the dolms.
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::clickMachine(const platform::MovieClipRef& machine, int selected) {
    (void)machine, (void)selected;
}

void wereld6::makeMachine(const platform::MovieClipRef& machine) {
    (void)machine;
}

}  // namespace worlds
