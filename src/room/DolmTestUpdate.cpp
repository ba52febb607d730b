// The engine's step in every frame: the world's own step, the strip drag, the parts of items
// that follow the tilt of the room box and the effect overlay.
#include "platform/display/Stage.h"
#include "room/DolmTest.h"

namespace room {

using platform::Value;

namespace {

// Each frame runs the world's own update and stops if that update removed the engine. It then
// drags the strip while the pointer is held in a band, and moves the parts and items of slots 1 to
// 19 against the room box. In the 3D layout they follow the box's rotation; in the flat layout
// they follow its offset from the pose place. Each part and item keeps its rest position in a
// field written on first use. The effect overlay steps last.
constexpr int kLastTurningItem = 19;

bool numberOf(const platform::Object& object, std::string_view name, double& out) {
    const Value v = object.get(name);
    if (!v.isNumber()) return false;
    out = v.asNumber();
    return true;
}

// The rest position a part or item keeps under a field name, taken on first use.
double restOf(platform::DisplayObject& object, std::string_view name, double current) {
    double rest = 0;
    if (numberOf(object, name, rest)) return rest;
    // Storing the current value makes later frames read this rest instead of the position the turn
    // has moved the object to.
    object.set(name, Value(current));
    return current;
}

}  // namespace

void DolmTest::update() {
    if (removed_) return;
    // The local copy keeps the world alive for its whole update even if that update replaces
    // wereld_.
    if (auto world = wereld_) world->update();
    if (removed_) return;

    const double mx = platform::Stage::pointerX(), my = platform::Stage::pointerY();
    // The strip is dragged only while the mouse is pressed, the pointer is right of the
    // inventory's x minus 25, and y lies strictly between 60 and 420.
    if (mouseDown_ && mx > strip_.inventory()->x() - 25 && my > 60 && my < 420) strip_.dragTo(my);

    const bool flat = flatLayout();
    const double rotX = walls_->rotationX(), rotY = walls_->rotationY();
    const double shiftX = walls_->x() - poses_.placeX(), shiftY = walls_->y() - poses_.placeY();
    // Slots 1 to 19 are scanned, fewer when itemArray_ is shorter; slot 0 is never moved.
    for (int i = 1; i <= kLastTurningItem && static_cast<std::size_t>(i) < itemArray_.size(); ++i) {
        const auto item = itemArray_[i];
        if (!item) continue;
        for (const char* field : {"turning1", "turning2", "turning3"}) {
            const Value partName = item->get(field);
            if (!partName.isString() || partName.asString().empty()) continue;
            auto part = item->child<platform::DisplayObject>(partName.asString());
            if (!part) continue;
            const double startX = restOf(*part, "startX", part->x());
            const double startY = restOf(*part, "startY", part->y());
            double factorX = 0, factorY = 0;
            const bool hasX = numberOf(*part, "turningX", factorX);
            const bool hasY = numberOf(*part, "turningY", factorY);
            // Parts follow rotation in the 3D layout. In the flat layout they follow the box's
            // shift, damped and reversed: shiftX 10 with turningX 2 gives startX - 4.
            if (!flat) {
                if (rotX != 0 && hasY) part->setY(startY + rotX * factorY);
                if (rotY != 0 && hasX) part->setX(startX + rotY * factorX);
            } else {
                if (shiftY != 0 && hasY) part->setY(startY + shiftY * factorY * -0.2);
                if (shiftX != 0 && hasX) part->setX(startX + shiftX * factorX * -0.2);
            }
        }
        double factorX = 0, factorY = 0;
        const bool hasX = numberOf(*item, "turningX", factorX);
        const bool hasY = numberOf(*item, "turningY", factorY);
        // An item with neither factor is skipped before any rest field is written for it.
        if (!hasX && !hasY) continue;
        const double startX = restOf(*item, "startTurningX", item->x());
        const double startY = restOf(*item, "startTurningY", item->y());
        if (!flat) {
            // Whole items move twice as far as parts under rotation (rotX -5 with turningY 1 gives
            // startY - 10) and by the full reversed shift when flat.
            if (rotX != 0 && hasY) item->setY(startY + 2 * rotX * factorY);
            if (rotY != 0 && hasX) item->setX(startX + 2 * rotY * factorX);
        } else {
            if (shiftY != 0 && hasY) item->setY(startY - shiftY * factorY);
            if (shiftX != 0 && hasX) item->setX(startX - shiftX * factorX);
        }
    }
    // The effect overlay.
    if (fx_) fx_->update();
}

}  // namespace room
