#pragma once
// The record lifetimes and timeouts, in seconds.

namespace analytics {

struct Timespan {
    static constexpr double sixmonths = 15768000;
    static constexpr double twoyears = 63072000;
    static constexpr double thirtyminutes = 1800;
};

}  // namespace analytics
