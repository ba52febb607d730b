// The brain and the shifting panel of view 13, and the ceiling item of views 5 to 9.
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::clickBrain(const platform::MovieClipRef& brain, int selected) {
    (void)brain, (void)selected;
}

void wereld6::clickShift(const platform::MovieClipRef& panel, int selected) {
    (void)panel, (void)selected;
}

void wereld6::makePlafond(const platform::MovieClipRef& ceiling) {
    (void)ceiling;
}

}  // namespace worlds
