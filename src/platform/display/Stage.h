#pragma once
// The root of the display list: a design stage of 800 x 480 points at 60 frames per second. The
// pointer position is the stage's mouseX/mouseY; there is one pointer per process.

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Stage : public DisplayObjectContainer {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    static constexpr double kFrameRate = 60;

    Stage();

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Stage"; }
    Stage* asStage() const override { return const_cast<Stage*>(this); }

    int stageWidth() const { return kWidth; }
    int stageHeight() const { return kHeight; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double r) { frameRate_ = r; }
    // Render quality as text ("low", "medium", "high", "best"); kept lower-case as written.
    const std::string& quality() const { return quality_; }
    void setQuality(const std::string& q);

    // The pointer in stage coordinates (set by the frame loop before each mouse event).
    static double pointerX();
    static double pointerY();
    static void setPointer(double x, double y);

    // The topmost mouse-enabled object under a stage point: invisible objects and objects with
    // mouseEnabled off are skipped, a container with mouseChildren off takes its children's hits,
    // a hit on a non-interactive object (shape, bitmap) goes to its nearest interactive ancestor.
    // The stage itself when nothing else is hit.
    std::shared_ptr<InteractiveObject> hitTarget(double x, double y);

    // The object keyboard events go to (none: the stage).
    std::shared_ptr<InteractiveObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<InteractiveObject>& object) { focus_ = object; }
    // Sends a key press to the focus while it is on this stage, else to the stage.
    void dispatchKeyDown(unsigned keyCode, unsigned charCode = 0);

private:
    double frameRate_ = kFrameRate;
    std::string quality_ = "high";
    std::weak_ptr<InteractiveObject> focus_;
};

using StageRef = std::shared_ptr<Stage>;

}  // namespace platform
