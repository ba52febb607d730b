#pragma once
// Fits the stage into a window of any size keeping its aspect ratio (bars on the long side), and
// maps window points back to stage points.

namespace platform {

struct Viewport {
    // Where the stage lands in the window, in pixels, and how many pixels one stage point takes.
    double x = 0, y = 0, width = 0, height = 0;
    double scale = 1;
};

class Letterbox {
public:
    // The largest centred viewport of the stage's aspect ratio inside the window.
    static Viewport fit(double windowWidth, double windowHeight, double stageWidth, double stageHeight);

    // The stage point under a window point; false when the point is on a bar (outside the stage).
    // The stage point is clamped to the stage either way, so a drag that leaves the stage still
    // ends at its edge.
    static bool windowToStage(const Viewport& view, double stageWidth, double stageHeight, double wx,
                              double wy, double& sx, double& sy);
};

}  // namespace platform
