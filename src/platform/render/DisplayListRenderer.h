#pragma once
// Draws a display list with Cairo: the stage scaled into a letter-boxed viewport of the canvas.
//
// Each object is drawn through its full transform, projected in perspective by the same model that
// hit tests use (Perspective), so what is drawn is what the mouse hits. Shapes of sprites and clips
// are the stand-in library's placeholders: filled rectangles and ellipses with a thin darker
// outline, labelled with their instance name (or the symbol's name when the instance has none):
// inside the first shape (if its fill is not see-through), whole, upright and large enough to read,
// or not at all.
// Bitmaps draw as placeholder rectangles of their size and colour, text fields as text. Alpha and
// colour transforms multiply down the tree; invisible objects and their children are skipped.
// Filters are ignored. Objects are painted in display-list order (no depth sorting).

#include <cstdint>
#include <functional>
#include <string_view>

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
    // A label whose letters would land smaller than this on the stage is not drawn.
    static constexpr double kMinLabelSize = 8;
    // A shape whose fill is drawn more see-through than this carries no label.
    static constexpr double kMinLabelledAlpha = 0.5;

    // What was drawn where, in the order drawn, for checks of what a player can read.
    struct Drawn {
        enum class Kind { Text, Label, Shape };
        Kind kind;
        const DisplayObject* object;
        std::string_view text;       // a text field's text or a placeholder's label ("" for a shape)
        TextPainter::Corners lines;  // a text's laid-out lines (see TextPainter), on the canvas
        TextPainter::Corners box;    // the box a text is clipped to, on the canvas; for a shape (and in
                                     // `lines`) the box that surely lies inside it
        double alpha;                // a shape's fill opacity as drawn (1 for a text)
    };
    using DrawWatcher = std::function<void(const Drawn&)>;

    void setBackground(std::uint32_t rgb) { background_ = rgb; }
    void setLabels(bool on) { labels_ = on; }
    // Told of every text, label and filled shape drawn from now on (none: nobody is told).
    void watchDrawing(DrawWatcher watcher) { watcher_ = std::move(watcher); }

    // Draws `root` (normally the stage) and its descendants onto the whole canvas, letter-boxed.
    void render(const DisplayObject& root, Canvas& canvas);
    // Into a given viewport of the canvas (the rest of the canvas is painted black).
    void render(const DisplayObject& root, Canvas& canvas, const Viewport& view);

    // The label of a placeholder: the instance name the game or the library gave it, else the
    // symbol name (automatic "instanceN" names are not shown).
    static std::string labelOf(const DisplayObject& object);

private:
    void drawItem(cairo_t* cr, const struct RenderItem& item);
    void drawGraphics(cairo_t* cr, const class PlaneMap& plane, const DisplayObject& object,
                      const Graphics& graphics, const ColorTransformValues& colour, const std::string& label);
    void drawText(cairo_t* cr, const PlaneMap& plane, const TextField& field,
                  const ColorTransformValues& colour);
    void drawBitmap(cairo_t* cr, const PlaneMap& plane, const Bitmap& bitmap,
                    const ColorTransformValues& colour, const std::string& label);
    void drawLabel(cairo_t* cr, const PlaneMap& plane, const DisplayObject& object, const Rect& box,
                   const std::string& label, const Tint& fill);
    // Tells the watcher of a text drawn in `box` of the object's plane (a shape: the box itself).
    void tell(const PlaneMap& plane, const DisplayObject& object, Drawn::Kind kind, std::string_view text,
              const Rect& box, const TextPainter::Corners* lines, double alpha = 1) const;

    std::uint32_t background_ = kDefaultBackground;
    bool labels_ = true;
    Viewport view_;
    TextPainter text_;
    DrawWatcher watcher_;
};

}  // namespace platform
