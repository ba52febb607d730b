#pragma once
// Screenshots of the stage as 800 x 480 PNG files: one on request, or one every N frames into a
// folder (named by frame number, "frame_000120.png").

#include <cstdint>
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

    // Every `every` frames into `folder` (every <= 0: never).
    void setSeries(int every, std::filesystem::path folder);
    // Called once per frame with the frame's number (from 1); writes when the series is due.
    void onFrame(const DisplayObject& root, std::uint64_t frameNumber);

    static std::string seriesFileName(std::uint64_t frameNumber);

private:
    Canvas canvas_;
    DisplayListRenderer renderer_;
    int every_ = 0;
    std::filesystem::path folder_;
};

}  // namespace platform
