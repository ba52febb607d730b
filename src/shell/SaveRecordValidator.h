#pragma once
// Checks the data of the save object read from disk before the game trusts it: the four arrays,
// their lengths (within SaveBounds), numeric cells, the ranges of the progress entries and the
// size of the record as the game writes it. Only an empty dictionary is a first run; anything else
// that is not a whole record is refused.

#include <string>

#include "platform/value/Object.h"
#include "shell/SaveBounds.h"

namespace shell {

class SaveRecordValidator {
public:
    enum class Verdict { FirstRun, Valid, Invalid };
    struct Result {
        Verdict verdict;
        std::string problem;  // what is wrong, for Invalid
    };

    static Result check(const platform::Object& data);
    // Why a world value cannot be stored (empty when it can): a number, a flag, a text, nothing,
    // or a list of such values within SaveBounds.
    static std::string worldValueProblem(const platform::Value& value);
};

}  // namespace shell
