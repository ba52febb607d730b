// The box bed and the old woman in it (views 4 and 14).
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::setVrouw(const platform::MovieClipRef& bed) {
    (void)bed;
}

void wereld6::clickBedStee(const platform::MovieClipRef& bed, int selected) {
    (void)bed, (void)selected;
}

void wereld6::endMove(const platform::MovieClipRef& bed, bool done) {
    (void)bed, (void)done;
}

}  // namespace worlds
