/*
 * Defines the ten shared alignments. Corner values combine edge bits: topLeft 33 is top 1 plus
 * left 32, and bottomRight 18 is bottom 2 plus right 16. Center, 256, shares no bit with any of
 * them.
 */
#include "analytics/visual/Align.h"

namespace analytics {

const Align Align::none(0, "none");
const Align Align::top(1, "top");
const Align Align::bottom(2, "bottom");
const Align Align::right(16, "right");
const Align Align::left(32, "left");
const Align Align::center(256, "center");
const Align Align::topLeft(33, "topLeft");
const Align Align::topRight(17, "topRight");
const Align Align::bottomLeft(34, "bottomLeft");
const Align Align::bottomRight(18, "bottomRight");

}  // namespace analytics
