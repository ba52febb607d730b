#pragma once
// What the puzzle tests of the first world add to the world kit: holding an inventory item as the
// selection, looking into the strip, the sounds played since a mark, a release of an item with the
// finger on one of its parts, and the sub-clips of items.

#include <string>
#include <vector>

#include "WorldTestKit.h"
#include "shell/WorldStateGrid.h"

namespace worldtest {

class PuzzleTest : public WorldTest {
protected:
    void SetUp() override;

    // Opens level 1 on a view (at once) and lets the arrival settle; the sounds are counted from
    // the start of the build.
    void enter(int view);
    // Puts an item into the strip and selects it, as a player would before a release.
    void select(int itemNumber);
    // Whether the strip holds the item.
    bool holds(int itemNumber) const;
    // Releases an item of the view with the finger on `part` (the item itself when null), at a point
    // of that part's own coordinates, as the engine does: the world's hitItem with up true and the
    // selection.
    void release(int itemNumber, const platform::DisplayObjectRef& part = nullptr, double x = 0,
                 double y = 0);
    // A sub-clip of an item by a dotted path of instance names.
    platform::MovieClipRef part(int itemNumber, const std::string& path) const;
    // Sound effects played since the last mark, by name without the "MC" ending.
    std::vector<std::string> sounds() const;
    void markSounds();
    // Writes a cell of the level's world-state grid.
    void setCell(int view, int index, double value) {
        shell::WorldStateGrid(engine->worldInfoArray()).set(view, index, value);
    }
    // Whether a sound was played since the last mark.
    bool played(const std::string& name) const;

private:
    std::size_t soundMark_ = 0;
};

}  // namespace worldtest
