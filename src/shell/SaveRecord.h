#pragma once
// The whole progress of the episode in memory: the four save arrays and the operations that
// fill them. The arrays are shared by reference with the room engine of an opened level, which
// changes them in place, so a flush always writes the engine's latest state.

#include <string_view>

#include "platform/value/Array.h"
#include "platform/value/Object.h"

namespace shell {

class SaveRecord {
public:
    static constexpr int kLevels = 10;
    static constexpr int kViews = 140;
    static constexpr int kItems = 106;
    static constexpr int kInventorySlots = 103;
    static constexpr int kProgressEntries = 10;
    static constexpr int kStoryProgress = 7;

    static constexpr std::string_view kLevelsKey = "levelsArray";
    static constexpr std::string_view kExtraKey = "extraArray";
    static constexpr std::string_view kInventKey = "inventArray";
    static constexpr std::string_view kProgressKey = "progressArray";

    // Empty level lists and ten zero progress entries, as before the first reset.
    SaveRecord();

    const platform::ArrayRef& levelsArray() const { return levels_; }
    const platform::ArrayRef& extraArray() const { return extra_; }
    const platform::ArrayRef& inventArray() const { return invent_; }
    const platform::ArrayRef& progressArray() const { return progress_; }

    // Fresh grids and inventory for one level, or for all ten (and zero progress) when level < 0.
    // The views of the fresh grids share one read-only row of zeros until a view is written
    // (through the save views, which copy it first): a reset makes no more than a few lists, and
    // the first save after it copies that one row, not every view.
    void reset(int level);
    // Ten levels in each of the three level lists (false before the first reset of all levels).
    bool complete() const;

    // Stores a level's state in memory; a part equal to -1 stays unchanged. Game number 6 shares
    // one inventory list between levels 1 to 4.
    void saveGame(int gameID, const platform::Value& level, const platform::Value& itemGrid,
                  const platform::Value& worldGrid, const platform::Value& inventory,
                  const platform::Value& lastView);

    // Sets one item state of a level that is not on show.
    void saveOtherLevel(const platform::Value& level, const platform::Value& view,
                        const platform::Value& item, const platform::Value& value);

    // Puts the four arrays (by reference) under their keys of a save object's data.
    void storeInto(platform::Object& data) const;
    // Takes the four arrays of a save object's data that SaveRecordValidator accepted; the views
    // that hold zeros only then share one read-only row, as in a fresh grid.
    void takeFrom(const platform::Object& data);

    // A fresh grid of 140 rows of 106 zeros (one read-only row, shared by every view).
    static platform::ArrayRef freshGrid();
    static platform::ArrayRef freshGrid(const platform::ArrayRef& zeros);
    // A read-only row of 106 zeros.
    static platform::ArrayRef freshRow();

private:
    // Puts `zeros` in place of every row of a grid that holds 106 zeros.
    static void shareZeroRows(platform::Array& grid, const platform::ArrayRef& zeros);

    platform::ArrayRef levels_;
    platform::ArrayRef extra_;
    platform::ArrayRef invent_;
    platform::ArrayRef progress_;
};

}  // namespace shell
