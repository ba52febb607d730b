#pragma once
// Screenshots of the stage as 800 x 480 PNG files.

#include <filesystem>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"

namespace platform {

class Screenshooter {
public:
    Screenshooter();

    // Renders the display list under `root` and writes it; false with one trace line on failure.
    // Missing parent folders are created.
    bool write(const DisplayObject& root, const std::filesystem::path& file);

private:
    Canvas canvas_;
    DisplayListRenderer renderer_;
};

}  // namespace platform
