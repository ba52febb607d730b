/*
 * Checks the global exit-hook list: run calls the hooks still registered in the order they were
 * added and then empties the list, so a second run does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/ExitHooks.h"

using namespace platform;

TEST(ExitHooksTest, RunsHooksOnceInOrderAndForgetsThem) {
    std::string log;
    ExitHooks::add([&] { log += "a"; });
    ExitHooks::Id b = ExitHooks::add([&] { log += "b"; });
    ExitHooks::add([&] { log += "c"; });
    ExitHooks::remove(b);
    ExitHooks::remove(b);  // twice: nothing happens
    ExitHooks::run();
    EXPECT_EQ(log, "ac");
    EXPECT_EQ(ExitHooks::size(), 0u);
    ExitHooks::run();
    EXPECT_EQ(log, "ac");
}

TEST(ExitHooksTest, HooksAddedWhileRunningStillRun) {
    std::string log;
    ExitHooks::add([&] {
        log += "first";
        // A hook added while run is going still runs in that same run, after the hook that added
        // it.
        ExitHooks::add([&] { log += "+late"; });
    });
    ExitHooks::run();
    EXPECT_EQ(log, "first+late");
}
