#pragma once
// Checks the data of the save object read from disk before the game trusts it: the four arrays,
// their lengths, numeric cells and the ranges of the progress entries. Only an empty dictionary is
// a first run; anything else that is not a whole record is refused.

#include <string>

#include "platform/value/Object.h"

namespace shell {

class SaveRecordValidator {
public:
    enum class Verdict { FirstRun, Valid, Invalid };
    struct Result {
        Verdict verdict;
        std::string problem;  // what is wrong, for Invalid
    };

    // Largest view number a level's last view can hold, and the last story step.
    static constexpr int kMaxView = 139;
    static constexpr int kMaxStoryProgress = 10;
    // Bounds for the lists the worlds and the inventory strip grow themselves.
    static constexpr std::size_t kMaxListLength = 1024;
    static constexpr int kMaxWorldValueDepth = 4;
    static constexpr int kMaxItemNumber = 10000;

    static Result check(const platform::Object& data);
};

}  // namespace shell
