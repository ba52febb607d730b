// Fire boxes, oven and stove of the kitchen range (view 11).
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::clickVuurBak(const platform::MovieClipRef& box, int selected, int step) {
    (void)box, (void)selected, (void)step;
}

void wereld6::clickOven(const platform::MovieClipRef& oven, int selected) {
    (void)oven, (void)selected;
}

void wereld6::clickFornuis(const platform::MovieClipRef& plate, int selected) {
    (void)plate, (void)selected;
}

}  // namespace worlds
