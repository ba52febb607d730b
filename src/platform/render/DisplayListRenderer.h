#pragma once
// Draws a display list with Cairo: the stage scaled into a letter-boxed viewport of the canvas.
//
// Each object is drawn through its full transform, projected in perspective by the same model that
// hit tests use (Perspective), so what is drawn is what the mouse hits. Shapes of sprites and clips
// are the stand-in library's placeholders: filled rectangles and ellipses with a thin darker
// outline, labelled with their instance name (or the symbol's name when the instance has none).
// Bitmaps draw as placeholder rectangles of their size and colour, text fields as text. Alpha and
// colour transforms multiply down the tree; invisible objects and their children are skipped.
// Filters are ignored. Objects are painted in display-list order (no depth sorting).

#include <cstdint>

#include "platform/geom/ColorTransform.h"
#include "platform/render/Canvas.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextPainter.h"

namespace platform {

class DisplayObject;
class Graphics;
class TextField;
class Bitmap;

class DisplayListRenderer {
public:
    static constexpr std::uint32_t kDefaultBackground = 0xFFFFFF;
    static constexpr double kLabelSize = 10;

    void setBackground(std::uint32_t rgb) { background_ = rgb; }
    void setLabels(bool on) { labels_ = on; }

    // Draws `root` (normally the stage) and its descendants onto the whole canvas, letter-boxed.
    void render(const DisplayObject& root, Canvas& canvas);
    // Into a given viewport of the canvas (the rest of the canvas is painted black).
    void render(const DisplayObject& root, Canvas& canvas, const Viewport& view);

    // The label of a placeholder: the instance name the game or the library gave it, else the
    // symbol name (automatic "instanceN" names are not shown).
    static std::string labelOf(const DisplayObject& object);

private:
    void drawItem(cairo_t* cr, const struct RenderItem& item);
    void drawGraphics(cairo_t* cr, const class PlaneMap& plane, const Graphics& graphics,
                      const ColorTransformValues& colour, const std::string& label);
    void drawText(cairo_t* cr, const PlaneMap& plane, const TextField& field,
                  const ColorTransformValues& colour);
    void drawBitmap(cairo_t* cr, const PlaneMap& plane, const Bitmap& bitmap,
                    const ColorTransformValues& colour, const std::string& label);
    void drawLabel(cairo_t* cr, const PlaneMap& plane, const Rect& box, const std::string& label,
                   const Tint& fill);

    std::uint32_t background_ = kDefaultBackground;
    bool labels_ = true;
    Viewport view_;
    TextPainter text_;
};

}  // namespace platform
