#pragma once
// A running runtime with the shell's and the room's stand-in symbols, a stand-in engine on the
// stage and the presentation services made for it.

#include <gtest/gtest.h>

#include <memory>

#include "FakeRoomHost.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "room/RoomFx.h"

namespace roomtest {

class RoomFxTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int n) { runtime->run(n); }
    // Runs the frames of `s` seconds of the virtual clock.
    void seconds(double s) { runtime->run(static_cast<int>(s * 60 + 0.5)); }
    // Draws the numbers in order, again and again.
    void scriptRandom(std::vector<double> numbers);
    int countLines(const std::string& text) const;

    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::TraceCapture> trace;
    std::shared_ptr<FakeRoomHost> host;
    std::unique_ptr<room::RoomFx> fx;
};

}  // namespace roomtest
