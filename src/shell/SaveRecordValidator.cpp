/*
 * Decides whether a save object's data is a first run, a whole record or invalid. The top-level
 * lists are checked first; then each level's item grid, world grid and inventory; then progress;
 * and last the written length. The first problem found stops the check, and its text names the
 * key, level and view, for example "levelsArray[3] view 12 holds a non-number". worldValueProblem
 * lets writers apply the same world-value rule before they store a value.
 */
#include "shell/SaveRecordValidator.h"

#include <cmath>
#include <utility>

#include "platform/storage/ValueJsonWriter.h"
#include "platform/value/Array.h"
#include "shell/SaveRecord.h"

namespace shell {

using platform::Array;
using platform::Value;

namespace {

using Verdict = SaveRecordValidator::Verdict;
using Result = SaveRecordValidator::Result;

Result invalid(std::string problem) {
    return {Verdict::Invalid, std::move(problem)};
}

bool isFinite(const Value& v) {
    return v.isNumber() && std::isfinite(v.asNumber());
}
// For example, 3.0 passes, 3.5 fails the truncation test, and NaN or infinity fail isFinite before
// any comparison is made.
bool isWholeIn(const Value& v, int low, int high) {
    if (!isFinite(v)) return false;
    const double n = v.asNumber();
    return n == std::trunc(n) && n >= low && n <= high;
}

const Array* asList(const Value& v) {
    // Only array objects count as lists; any other object gives null, just like a non-object.
    return dynamic_cast<const Array*>(v.isObject() ? v.asObject().get() : nullptr);
}

// For example, entries(1) gives "1 entry" and entries(5) gives "5 entries".
std::string entries(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

// Why v is not a list of exactly `length` entries, called `noun` (of at most
// SaveBounds::kMaxListLength entries when length is 0); empty when it is one.
std::string listProblem(const Value& v, std::size_t length = 0, std::string_view noun = {}) {
    const Array* list = asList(v);
    // Length 0 means any length up to kMaxListLength. A list of 9 checked with (10, "levels")
    // gives "has 9 levels, not 10".
    const std::string expected = length ? std::to_string(length) + " " + std::string(noun) : std::string();
    if (!list) return length ? "is not a list of " + expected : "is not a list";
    if (length && list->length() != length)
        return "has " + std::to_string(list->length()) + " " + std::string(noun) + ", not " +
               std::to_string(length);
    if (!length && list->length() > SaveBounds::kMaxListLength)
        return "has " + entries(list->length()) + ", at most " + std::to_string(SaveBounds::kMaxListLength);
    return {};
}

std::string worldValueProblemAt(const Value& v, int depth) {
    // Null, flags, texts and finite numbers are accepted at any depth.
    if (v.isNullish() || v.isBool() || v.isString() || isFinite(v)) return {};
    if (!asList(v))
        return v.isNumber() ? "holds a number that is not finite" : "holds a value that is not stored";
    // A view's row is at depth 0, so lists may sit at depths 1 to 3 inside it, and a list found at
    // depth 4 is refused.
    if (depth >= SaveBounds::kMaxWorldValueDepth)
        return "nests lists deeper than " + std::to_string(SaveBounds::kMaxWorldValueDepth);
    // Every nested list is capped at kMaxListLength entries, just like the row.
    if (std::string problem = listProblem(v); !problem.empty()) return "holds a list that " + problem;
    for (const Value& e : asList(v)->items())
        if (std::string problem = worldValueProblemAt(e, depth + 1); !problem.empty()) return problem;
    return {};
}

// For example, where("levelsArray", 3) gives "levelsArray[3]".
std::string where(std::string_view key, std::size_t level) {
    return std::string(key) + "[" + std::to_string(level) + "]";
}

std::string checkItemGrid(const Value& v, std::size_t level) {
    if (std::string problem = listProblem(v, SaveRecord::kViews, "views"); !problem.empty())
        return where(SaveRecord::kLevelsKey, level) + " " + problem;
    const Array* grid = asList(v);
    // Every view must hold exactly 106 finite numbers, and the first bad view is the one reported.
    for (std::size_t row = 0; row < grid->length(); ++row) {
        const Value& cellsValue = grid->items()[row];
        if (std::string problem = listProblem(cellsValue, SaveRecord::kItems, "items"); !problem.empty())
            return where(SaveRecord::kLevelsKey, level) + " view " + std::to_string(row) + " " + problem;
        for (const Value& cell : asList(cellsValue)->items())
            if (!isFinite(cell))
                return where(SaveRecord::kLevelsKey, level) + " view " + std::to_string(row) +
                       " holds a non-number";
    }
    return {};
}

std::string checkWorldGrid(const Value& v, std::size_t level) {
    if (std::string problem = listProblem(v, SaveRecord::kViews, "views"); !problem.empty())
        return where(SaveRecord::kExtraKey, level) + " " + problem;
    const Array* grid = asList(v);
    for (std::size_t row = 0; row < grid->length(); ++row) {
        const Value& values = grid->items()[row];
        // The row's length is checked first, and then its values from depth 0 down.
        std::string problem = listProblem(values);
        if (problem.empty()) problem = worldValueProblemAt(values, 0);
        if (!problem.empty())
            return where(SaveRecord::kExtraKey, level) + " view " + std::to_string(row) + " " + problem;
    }
    return {};
}

std::string checkInventory(const Value& v, std::size_t level) {
    if (std::string problem = listProblem(v); !problem.empty())
        return where(SaveRecord::kInventKey, level) + " " + problem;
    const Array* slots = asList(v);
    for (std::size_t slot = 0; slot < slots->length(); ++slot) {
        const Value& item = slots->items()[slot];
        // Null slots are allowed; any other value must be a whole number from 0 to 10000. The list
        // may hold up to kMaxListLength slots, not exactly 103.
        if (!item.isNullish() && !isWholeIn(item, 0, SaveBounds::kMaxItemNumber))
            return where(SaveRecord::kInventKey, level) + " slot " + std::to_string(slot) +
                   " holds a bad item number (a whole number 0 to " +
                   std::to_string(SaveBounds::kMaxItemNumber) + " is stored)";
    }
    return {};
}

std::string checkProgress(const Value& v) {
    if (std::string problem = listProblem(v, SaveRecord::kProgressEntries, "numbers"); !problem.empty())
        return "progressArray " + problem;
    const Array* progress = asList(v);
    for (std::size_t i = 0; i < progress->length(); ++i) {
        // Entry 7 is bounded by 10 and every other entry by 139. So progressArray[7] = 11 is
        // refused, while progressArray[2] = 139 is accepted.
        const int high =
            i == SaveRecord::kStoryProgress ? SaveBounds::kMaxStoryProgress : SaveBounds::kMaxView;
        if (!isWholeIn(progress->items()[i], 0, high))
            return "progressArray[" + std::to_string(i) + "] is out of range (a whole number 0 to " +
                   std::to_string(high) + ")";
    }
    return {};
}

}  // namespace

Result SaveRecordValidator::check(const platform::Object& data) {
    // Only a dictionary with nothing in it is a first run: a record missing some of its keys still
    // holds progress, which must be moved aside rather than overwritten by the next save.
    if (data.dynamicSlots().empty()) return {Verdict::FirstRun, {}};

    const Value levels = data.get(SaveRecord::kLevelsKey);

    const Value extra = data.get(SaveRecord::kExtraKey);
    const Value invent = data.get(SaveRecord::kInventKey);
    // All three must be lists of exactly ten levels before any level is read, which lets the loop
    // below index them without further checks.
    for (const auto& [key, value] :
         {std::pair{SaveRecord::kLevelsKey, &levels}, std::pair{SaveRecord::kExtraKey, &extra},
          std::pair{SaveRecord::kInventKey, &invent}})
        if (std::string problem = listProblem(*value, SaveRecord::kLevels, "levels"); !problem.empty())
            return invalid(std::string(key) + " " + problem);
    const Array* levelList = asList(levels);
    const Array* extraList = asList(extra);
    const Array* inventList = asList(invent);

    // Levels are checked in order, so a bad inventory at level 2 is reported before a bad item
    // grid at level 3.
    for (std::size_t level = 0; level < SaveRecord::kLevels; ++level) {
        std::string problem = checkItemGrid(levelList->items()[level], level);
        if (problem.empty()) problem = checkWorldGrid(extraList->items()[level], level);
        if (problem.empty()) problem = checkInventory(inventList->items()[level], level);
        if (!problem.empty()) return invalid(std::move(problem));
    }
    std::string problem = checkProgress(data.get(SaveRecord::kProgressKey));
    if (!problem.empty()) return invalid(std::move(problem));
    // Measured as the game would write it back, which is what must fit.
    if (const std::size_t bytes = platform::storedLength(data); bytes > SaveBounds::kMaxRecordBytes)
        return invalid("takes " + std::to_string(bytes) + " bytes as the game writes it, more than the " +
                       std::to_string(SaveBounds::kMaxRecordBytes >> 20) + " MiB a save may hold");
    return {Verdict::Valid, {}};
}

std::string SaveRecordValidator::worldValueProblem(const Value& value) {
    // A value stands inside a view's list, one level down.
    return worldValueProblemAt(value, 1);
}

}  // namespace shell
