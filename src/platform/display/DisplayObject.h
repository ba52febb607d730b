#pragma once
// Base of everything on the display list: position, scale, rotation (2D and 3D), alpha,
// visibility, a name, a colour transform and filters, geometry queries and hit tests.
//
// Ownership: a container owns its children (shared pointers); the parent pointer is not owning,
// so the tree holds no cycles. Numeric properties are declared with unboxed accessors so tweens
// animate them by name without boxing.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/filters/BitmapFilter.h"
#include "platform/geom/Affine3D.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Homography.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/value/Array.h"

namespace platform {

class DisplayObjectContainer;
class InteractiveObject;
class MovieClip;
class Stage;
class Transform;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "DisplayObject"; }
    // The class, and the instance name when one was given (not an "instance..." default).
    std::string traceName() const override;

    // Position, scale and rotation. Rotations are degrees, kept in (-180, 180] on write.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setRotation(double degrees);
    void setRotationX(double degrees);
    void setRotationY(double degrees);
    // Alpha is a plain double, stored as written (not clamped or quantised); drawing clamps it.
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The object whose shapes would clip this one. A mask is not drawn itself (this stand-in does
    // not clip by it).
    std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    bool isMask() const { return isMask_; }

    // Size of the bounds in the parent's space; setting scales the object to that size.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The container holding the object (defined with the kinds built on display objects).
    DisplayObjectContainer* parent() const;
    std::shared_ptr<DisplayObjectContainer> parentRef() const;
    // The stage when the object is on it, else null.
    Stage* stage() const;
    std::shared_ptr<Stage> stageRef() const;
    // The topmost ancestor (the object itself without a parent).
    const DisplayObject* root() const;

    // Colour transform: the plain values, and the script form through `transform`.
    const ColorTransformValues& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransformValues& v) { colorTransform_ = v; }
    // A Transform object bound to this display object (colorTransform copied on read, applied on assign).
    std::shared_ptr<Transform> transform();
    // Filters: read as a new array of copies; assigning applies copies of the array's filters.
    ArrayRef filters() const;
    void setFilters(const ArrayRef& list);
    const std::vector<BitmapFilterRef>& filterList() const { return filters_; }
    // Puts a copy of `filter` at `index` (in place when the filter there is of the same class, so
    // a per-frame writer allocates nothing); an index at the end appends.
    void setFilterAt(std::size_t index, const BitmapFilter& filter);
    void removeFilterAt(std::size_t index);

    // Geometry. Stage space is the root's space, projected in perspective (see Perspective).
    Affine3D localTransform() const;
    Affine3D worldTransform() const;
    // How the local plane lands on the stage.
    Homography screenMap() const;
    PointRef localToGlobal(const Point& p) const;
    PointRef globalToLocal(const Point& p) const;
    bool localToGlobal(double x, double y, double& sx, double& sy) const;
    bool globalToLocal(double sx, double sy, double& x, double& y) const;
    // Bounds of the object and its descendants in the space of `target` (own space when null).
    Rect boundsIn(const DisplayObject* target) const;
    RectangleRef getBounds(const DisplayObject* target) const;
    // The stage mouse position in local coordinates.
    double mouseX() const;
    double mouseY() const;

    // Hit test against a stage point. Without the shape flag the stage bounding box is tested;
    // with it the shapes of the object and its descendants. Visibility plays no part.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    // The library symbol the object was built from ("" for objects made in code); the renderer
    // labels placeholders with it.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string s) { symbolName_ = std::move(s); }

    // --- Used by the display list itself, the renderer and the mouse ---
    // Own content in local coordinates (graphics, text box, bitmap); false when there is none.
    virtual bool contentBounds(Rect& out) const;
    // Whether the own content covers a local point.
    virtual bool contentHit(double x, double y) const;
    virtual bool isContainer() const { return false; }
    // This object as the stage, or null.
    virtual Stage* asStage() const { return nullptr; }
    // This object as a timeline clip, or null (the frame loop walks the tree without casts).
    virtual MovieClip* asMovieClip() { return nullptr; }
    virtual bool isInteractive() const { return false; }
    // Shapes of this object and its descendants at a stage point, given this object's world transform.
    virtual bool hitShapes(const Affine3D& world, double sx, double sy) const;
    virtual void accumulateBounds(const Affine3D& world, const Homography& toTarget,
                                  BoundsAccumulator& acc) const;

    EventDispatcher* eventParent() const override;

protected:
    void listenerAdded(const std::string& type) override;
    bool contentHitAt(const Affine3D& world, double sx, double sy) const;

private:
    friend class DisplayObjectContainer;
    // The container, seen as a display object: walking up needs nothing more.
    DisplayObject* parent_ = nullptr;
    // Position and alpha first: they are what animations write most. On a 32-byte boundary, the
    // three never straddle two cache lines.
    alignas(32) double x_ = 0;
    double y_ = 0, alpha_ = 1;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0, cosZ_ = 1, sinZ_ = 0;
    double rotationX_ = 0, rotationY_ = 0;
    bool visible_ = true;
    bool inEnterFrameRegistry_ = false;
    std::weak_ptr<DisplayObject> mask_;
    bool isMask_ = false;
    std::string name_;
    std::string symbolName_;
    ColorTransformValues colorTransform_;
    std::vector<BitmapFilterRef> filters_;
};

using DisplayObjectRef = std::shared_ptr<DisplayObject>;

// Normalises an angle in degrees to (-180, 180].
double normalizeDegrees(double degrees);

}  // namespace platform
