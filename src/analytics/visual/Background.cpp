/*
 * Draws a rounded rectangle from the origin into the given graphics. All four corners are equal,
 * or the corners on the widget's aligned edges are squared when the widget sticks to them. The
 * size comes from the arguments or, when either is 0, from the target's floored current size.
 */
#include "analytics/visual/Background.h"

#include <cmath>

#include "analytics/visual/Style.h"
#include "analytics/visual/UISprite.h"

namespace analytics {

void Background::drawRounded(const UISprite& target, platform::Graphics& graphics, unsigned width,
                             unsigned height) {
    const double r = Style::roundedCorner;
    double w = width, h = height;
    // If either dimension is 0, both are replaced.
    if (width == 0 || height == 0) {
        w = std::max(0.0, std::floor(target.width()));
        h = std::max(0.0, std::floor(target.height()));
    }
    const Align* a = target.alignement;
    // Alignments are compared by address, so only the shared constants select a branch.
    if (!target.sticksToEdge() || a == &Align::none || a == &Align::center) {
        graphics.drawRoundRect(0, 0, w, h, r, r);
        return;
    }
    // Corner radii: top-left, top-right, bottom-left, bottom-right.
    double tl = r, tr = r, bl = r, br = r;
    // An edge alignment squares two corners. A corner alignment squares three and keeps only the
    // opposite corner round, so topLeft keeps the bottom-right corner.
    if (a == &Align::top) {
        tl = tr = 0;
    } else if (a == &Align::bottom) {
        bl = br = 0;
    } else if (a == &Align::left) {
        tl = bl = 0;
    } else if (a == &Align::right) {
        tr = br = 0;
    } else if (a == &Align::topLeft) {
        tl = tr = bl = 0;
    } else if (a == &Align::topRight) {
        tl = tr = br = 0;
    } else if (a == &Align::bottomLeft) {
        tl = bl = br = 0;
    } else if (a == &Align::bottomRight) {
        tr = bl = br = 0;
    }
    graphics.drawRoundRectComplex(0, 0, w, h, tl, tr, bl, br);
}

}  // namespace analytics
