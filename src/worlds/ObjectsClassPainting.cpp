// Paintings: torn pieces hung from the inventory, dragged and snapped to their spots. A painting
// keeps its progress in one row of the world-state grid: entry n (1 to 11) the position [x, y] of
// hung piece n (0 while not hung), entry n + 50 the piece's spot as the painting was drawn.
#include <cmath>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "room/Nearest.h"
#include "room/WorldHost.h"
#include "shell/Document.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "worlds/LevelWorld.h"
#include "worlds/ObjectsClass.h"

namespace worlds {

using platform::DisplayObject;
using platform::DisplayObjectRef;
using platform::MovieClipRef;
using platform::Value;
using room::nearest;

namespace {

constexpr int kPieces = 11;
constexpr int kSpotOffset = 50;
constexpr int kPlacedPieces = 7;
constexpr double kSnapGrid = 50;

// A stored position: a list of two numbers. Anything else (a damaged save) is no position.
bool position(const Value& v, double& x, double& y) {
    auto list = v.asArray();
    if (!list || list->length() < 2) return false;
    const Value a = list->at(0), b = list->at(1);
    x = a.isNumber() && std::isfinite(a.asNumber()) ? a.asNumber() : 0;
    y = b.isNumber() && std::isfinite(b.asNumber()) ? b.asNumber() : 0;
    return true;
}

Value pair(double x, double y) {
    auto list = std::make_shared<platform::Array>();
    list->push(Value(x));
    list->push(Value(y));
    return Value(list);
}

// The x (or y) of a piece's parent, grandparent and great-grandparent added up: from the stage
// point of the finger to the piece's parent's coordinates, as the world's layout puts it.
double ancestors(const DisplayObject& piece, bool vertical) {
    double sum = 0;
    const DisplayObject* at = piece.parent();
    for (int i = 0; i < 3 && at; ++i, at = at->parent()) sum += vertical ? at->y() : at->x();
    return sum;
}

void toTop(const DisplayObjectRef& piece) {
    if (auto* parent = piece->parent()) parent->setChildIndex(piece, parent->numChildren() - 1);
}

}  // namespace

void ObjectsClass::loadPainting(const MovieClipRef& painting, int key) {
    auto engine = this->engine();
    if (!engine || !painting || painting->currentFrame() > 1) return;
    shell::WorldStateGrid grid(engine->worldInfoArray());
    for (int n = 1; n <= kPieces; ++n) {
        auto piece = painting->child<DisplayObject>("papier" + std::to_string(n));
        if (!piece) continue;
        const Value stored = grid.value(key, n);
        double x = 0, y = 0;
        if (position(stored, x, y)) {
            // A hung piece stored at 0 keeps its drawn place on that axis.
            if (x != 0) piece->setX(x);
            if (y != 0) piece->setY(y);
        } else if (!(stored.isNumber() && stored.asNumber() > 0)) {
            piece->setVisible(false);
            grid.setValue(key, n + kSpotOffset, pair(piece->x(), piece->y()));
        }
    }
}

void ObjectsClass::setPainting(const MovieClipRef& painting, int key) {
    (void)key;
    auto doc = document();
    if (!doc || !painting || painting->currentFrame() > 1) return;
    // The world the painting lies in keeps the piece being dragged.
    auto* world = dynamic_cast<LevelWorld*>(painting->parent());
    if (!world) return;
    for (const char* kind : {"papier", "vast"}) {
        for (int n = 1; n <= kPieces; ++n) {
            auto piece = painting->child<DisplayObject>(kind + std::to_string(n));
            if (!piece || world->dragThing || !piece->visible() || !clickedOn(piece)) continue;
            world->dragThing = piece;
            piece->set("startX", Value(piece->x() - (doc->mouseX() - ancestors(*piece, false))));
            piece->set("startY", Value(piece->y() - (doc->mouseY() - ancestors(*piece, true))));
            toTop(piece);
            break;
        }
    }
}

void ObjectsClass::placePainting(const MovieClipRef& painting, double held, double offset, int key) {
    auto engine = this->engine();
    auto doc = document();
    if (!engine || !doc || !painting || painting->currentFrame() > 1) return;
    for (int n = 1; n <= kPlacedPieces; ++n) {
        auto piece = painting->child<DisplayObject>("papier" + std::to_string(n));
        if (!piece || n != held - offset || piece->visible()) continue;
        shell::Sounds::current().playSound("woosh2", 1, 0, nullptr);
        piece->setVisible(true);
        engine->useItem(painting);
        toTop(piece);
        piece->setX(doc->mouseX() - ancestors(*piece, false));
        piece->setY(doc->mouseY() - ancestors(*piece, true));
    }
    savePainting(painting, key, true);
}

void ObjectsClass::savePainting(const MovieClipRef& painting, int key, bool snap) {
    auto engine = this->engine();
    if (!engine || !painting || painting->currentFrame() > 1) return;
    shell::WorldStateGrid grid(engine->worldInfoArray());
    int hung = 0, pieces = 0;
    for (int n = 1; n <= kPieces; ++n) {
        auto piece = painting->child<DisplayObject>("papier" + std::to_string(n));
        if (!piece) continue;
        ++pieces;
        if (!piece->visible()) continue;
        double tx = 0, ty = 0;
        if (snap && position(grid.value(key, n + kSpotOffset), tx, ty) &&
            nearest(piece->x() / kSnapGrid) == nearest(tx / kSnapGrid) &&
            nearest(piece->y() / kSnapGrid) == nearest(ty / kSnapGrid)) {
            piece->setX(tx);
            piece->setY(ty);
            piece->setRotation(0);
            ++hung;
        }
        grid.setValue(key, n, pair(piece->x(), piece->y()));
    }
    if (hung >= pieces) engine->setFrame(painting, 2);
}

}  // namespace worlds
