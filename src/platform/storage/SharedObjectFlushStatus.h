#pragma once
// What SharedObject::flush answers. The runtime knew "flushed" and "pending" (waiting for the user's
// permission) and raised an error when it could not write; this platform never asks permission, and
// reports a write it could not make as "failed" instead of raising (with one trace line).

namespace platform {

struct SharedObjectFlushStatus {
    static constexpr const char* FLUSHED = "flushed";
    static constexpr const char* PENDING = "pending";
    static constexpr const char* FAILED = "failed";
};

}  // namespace platform
