/*
 * Checks the order of the runtime's per-frame steps: queued input first, then due timers, then
 * sounds that have ended, then the enter-frame broadcast. Each listener logs its tag with
 * getTimer, so the log shows which frame handled each event.
 */
#include <gtest/gtest.h>

#include "platform/events/MouseEvent.h"
#include "platform/runtime/FrameServices.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

using namespace platform;

namespace {
FunctionRef note(std::vector<std::string>& log, std::string tag) {
    return Function::make([&log, tag](Args) {
        log.push_back(tag + "@" + std::to_string(getTimer()));
        return Value();
    });
}
}  // namespace

TEST(FrameServicesTest, InputThenTimersThenEndedSoundsThenEnterFrame) {
    // The 16 is the sound's length, so a play started at 16 ends at 32 and is reported by the
    // frame at 33.
    SoundLibrary::define("clickMC", {16, ""});
    std::vector<std::string> log;
    {
        Runtime rt;
        rt.frame();  // t = 0
        // Between frames (t = 16): a one-shot timer due at 26, a sound ending at 32, a press queued.
        auto timer = Timer::make(10, 1);
        // With a repeat count of 1, the timer sends TIMER and then TIMER_COMPLETE in the same
        // step.
        timer->addEventListener(TimerEvent::TIMER, note(log, "timer"));
        timer->addEventListener(TimerEvent::TIMER_COMPLETE, note(log, "timerComplete"));
        timer->start();
        auto channel = Sound::fromLibrary("clickMC")->play();
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, note(log, "soundComplete"));
        rt.stage()->addEventListener(Event::ENTER_FRAME, note(log, "enterFrame"));
        rt.stage()->addEventListener(MouseEvent::MOUSE_DOWN, note(log, "down"));
        rt.frame();  // t = 16: only enter-frame; the press waits for the next frame's step 1
        rt.down(10, 10);
        rt.frame();  // t = 33
        EXPECT_EQ(log, (std::vector<std::string>{"enterFrame@16", "down@33", "timer@33", "timerComplete@33",
                                                 "soundComplete@33", "enterFrame@33"}));
    }
    // Cleared after the runtime's scope ends, so later tests find no leftover symbol.
    SoundLibrary::clear();
}
