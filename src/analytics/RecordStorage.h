#pragma once
// Where the record store keeps its records between runs: a data dictionary of stored forms with
// an explicit flush. The game's storage is the platform's local shared object "analytics" at "/";
// tests may use an in-memory one.

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace analytics {

class RecordStorage {
public:
    enum class FlushStatus { Flushed, Pending, Failed };

    virtual ~RecordStorage() = default;
    // The stored value of a key (undefined when absent).
    virtual platform::Value get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const platform::Value& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual FlushStatus flush() = 0;
};

using RecordStorageRef = std::shared_ptr<RecordStorage>;

}  // namespace analytics
