#include "shell/SaveRecordValidator.h"

#include <cmath>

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
bool isWholeIn(const Value& v, int low, int high) {
    if (!isFinite(v)) return false;
    const double n = v.asNumber();
    return n == std::trunc(n) && n >= low && n <= high;
}

// A list of exactly `length` entries (or any length up to the bound when length is 0).
const Array* listOf(const Value& v, std::size_t length) {
    auto* list = dynamic_cast<const Array*>(v.isObject() ? v.asObject().get() : nullptr);
    if (!list) return nullptr;
    if (length ? list->length() != length : list->length() > SaveRecordValidator::kMaxListLength)
        return nullptr;
    return list;
}

// A world value: a number, a flag, a text, nothing, or a small list of such values.
bool isWorldValue(const Value& v, int depth) {
    if (v.isNullish() || v.isBool() || v.isString() || isFinite(v)) return true;
    if (depth >= SaveRecordValidator::kMaxWorldValueDepth) return false;
    const Array* list = listOf(v, 0);
    if (!list) return false;
    for (const Value& e : list->items())
        if (!isWorldValue(e, depth + 1)) return false;
    return true;
}

std::string where(std::string_view key, std::size_t level) {
    return std::string(key) + "[" + std::to_string(level) + "]";
}

std::string checkItemGrid(const Value& v, std::size_t level) {
    const Array* grid = listOf(v, SaveRecord::kViews);
    if (!grid) return where(SaveRecord::kLevelsKey, level) + " is not a list of 140 views";
    for (std::size_t row = 0; row < grid->length(); ++row) {
        const Array* cells = listOf(grid->items()[row], SaveRecord::kItems);
        if (!cells)
            return where(SaveRecord::kLevelsKey, level) + " view " + std::to_string(row) +
                   " is not 106 items";
        for (const Value& cell : cells->items())
            if (!isFinite(cell))
                return where(SaveRecord::kLevelsKey, level) + " view " + std::to_string(row) +
                       " holds a non-number";
    }
    return {};
}

std::string checkWorldGrid(const Value& v, std::size_t level) {
    const Array* grid = listOf(v, SaveRecord::kViews);
    if (!grid) return where(SaveRecord::kExtraKey, level) + " is not a list of 140 views";
    for (std::size_t row = 0; row < grid->length(); ++row) {
        const Array* values = listOf(grid->items()[row], 0);
        if (!values || !isWorldValue(grid->items()[row], 0))
            return where(SaveRecord::kExtraKey, level) + " view " + std::to_string(row) +
                   " is not a list of world values";
    }
    return {};
}

std::string checkInventory(const Value& v, std::size_t level) {
    const Array* slots = listOf(v, 0);
    if (!slots) return where(SaveRecord::kInventKey, level) + " is not a list";
    for (const Value& slot : slots->items())
        if (!slot.isNullish() && !isWholeIn(slot, 0, SaveRecordValidator::kMaxItemNumber))
            return where(SaveRecord::kInventKey, level) + " holds a bad item number";
    return {};
}

std::string checkProgress(const Value& v) {
    const Array* progress = listOf(v, SaveRecord::kProgressEntries);
    if (!progress) return "progressArray is not a list of 10 numbers";
    for (std::size_t i = 0; i < progress->length(); ++i) {
        const int high = i == SaveRecord::kStoryProgress ? SaveRecordValidator::kMaxStoryProgress
                                                         : SaveRecordValidator::kMaxView;
        if (!isWholeIn(progress->items()[i], 0, high))
            return "progressArray[" + std::to_string(i) + "] is out of range";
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
    const Array* levelList = listOf(levels, SaveRecord::kLevels);
    const Array* extraList = listOf(extra, SaveRecord::kLevels);
    const Array* inventList = listOf(invent, SaveRecord::kLevels);
    if (!levelList) return invalid("levelsArray is not a list of 10 levels");
    if (!extraList) return invalid("extraArray is not a list of 10 levels");
    if (!inventList) return invalid("inventArray is not a list of 10 levels");

    for (std::size_t level = 0; level < SaveRecord::kLevels; ++level) {
        std::string problem = checkItemGrid(levelList->items()[level], level);
        if (problem.empty()) problem = checkWorldGrid(extraList->items()[level], level);
        if (problem.empty()) problem = checkInventory(inventList->items()[level], level);
        if (!problem.empty()) return invalid(std::move(problem));
    }
    std::string problem = checkProgress(data.get(SaveRecord::kProgressKey));
    if (!problem.empty()) return invalid(std::move(problem));
    return {Verdict::Valid, {}};
}

}  // namespace shell
