#pragma once
// One laid-out text: a Pango layout of a field's rich text on a given context (the shared
// measuring context, or the renderer's drawing context). Sizes are in stage units.

#include <pango/pangocairo.h>

#include "platform/text/RichText.h"

namespace platform {

class TextLayout {
public:
    // `wrapWidth` above 0 breaks lines at words to that width.
    TextLayout(PangoContext* context, const RichText& text, double wrapWidth = 0);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    double width() const;
    double height() const;
    int lineCount() const;
    // The byte of the plain text at a point of the layout, or -1 off the text.
    int indexAt(double x, double y) const;
    PangoLayout* get() const { return layout_; }

private:
    PangoLayout* layout_;
};

}  // namespace platform
