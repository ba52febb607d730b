#pragma once
// The room engine as a world sees it: the few calls a puzzle rule makes on the engine (show and
// store item frames, hand items to the strip, talk, bump, move, make particles, shade the room)
// and the few things it reads (the view on show, its item clips, the level's grids, the tilt of
// the room box). The engine implements it; a world holds it weakly and finds it gone once the
// view has changed or the engine has left the document.

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/value/Array.h"
#include "platform/value/Value.h"

namespace room {

// The item clips of the view on show, by item number; null where the view has none.
using ItemList = std::vector<platform::MovieClipRef>;

class WorldHost {
public:
    virtual ~WorldHost() = default;

    // --- what a world reads ---
    // The view on show.
    virtual int currentPos() const = 0;
    // The item clips of the view on show (the list the engine hit-tests).
    virtual const ItemList& itemArray() const = 0;
    // The stored state of an item on a view (0 when never written, -1 removed, above 0 a frame).
    virtual double itemState(int view, int item) const = 0;
    // The level's world-state grid: the document's own array, which worlds read and write in place.
    virtual platform::ArrayRef worldInfoArray() const = 0;
    // The sideways tilt of the room box (its y rotation; 0 at rest).
    virtual double roomTilt() const = 0;
    // The engine's own timeline frame, which follows the level from level 2 on.
    virtual int levelFrame() const = 0;
    // Whether the engine is still on the stage (a chain of animations stops once it is not).
    virtual bool onStage() const = 0;

    // --- what a world asks ---
    // Shows a frame of an item of the view on show (or fades it out and removes it for a frame
    // below 0) and stores it; with a view of 0 or above only the stored state of that view changes.
    virtual void setFrame(const platform::MovieClipRef& item, const platform::Value& frame,
                          int view = -1) = 0;
    // Stores a frame for an item number (view below 0: the current view's clip shows it too), and
    // on a second view when `view2` is 0 or above. Nothing is saved.
    virtual void setOtherFrame(int number, const platform::Value& frame, int view = -1, int view2 = -1) = 0;
    // add true: `a` is an item number, put into `slot` or the first free slot; add false: `a` is
    // the slot to empty.
    virtual void setInventory(int a, bool add = false, int slot = -1) = 0;
    // Takes the selected item out of the strip; the argument is not read.
    virtual void useItem(const platform::DisplayObjectRef& ignored = nullptr) = 0;
    // The speech cloud: the text at (x, y), staying `seconds`.
    virtual void makeTxt(const std::string& text = "???", double x = 380, double y = 30, int seconds = 2) = 0;
    // The press animation of an item; `kind` picks its shape.
    virtual void makeBump(const platform::MovieClipRef& item, int kind = 0) = 0;
    // Fades to black and builds view `pos`; `keep` takes the view as given (between close-ups).
    virtual void moveRoom(int pos, int dir = -1, bool keep = false, int extra = -1) = 0;
    // One particle at (x, y) in the world (x of -1: at the finger); `unread` is not read.
    virtual void createParticle(const platform::Value& type, double x = -1, double y = -1, bool unread = true,
                                const std::string& action = "none") = 0;
    // Switches the effect overlay on in `mode` and locks input for `ms` thousandths of a second.
    virtual void setOverLay(int mode = 1, int ms = 2000) = 0;
    // Writes one cell of the world-state grid (view below 0: the current view).
    virtual void saveWorldInfo(int index, const platform::Value& value, int view = -1) = 0;
};

}  // namespace room
