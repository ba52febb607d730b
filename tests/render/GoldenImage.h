#pragma once
// Compares a rendered canvas with an expected PNG under tests/render/expected, allowing a small
// difference per channel (anti-aliasing and font hinting vary a little between machines).
// QUORVTOLV_UPDATE_GOLDEN=1 rewrites the expected image instead. The rendered image is always written
// next to the test binary (actual/NAME.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Canvas.h"

namespace rendertest {

inline constexpr int kChannelTolerance = 24;

::testing::AssertionResult matchesGolden(const platform::Canvas& canvas, const std::string& name,
                                         int tolerance = kChannelTolerance);

}  // namespace rendertest
