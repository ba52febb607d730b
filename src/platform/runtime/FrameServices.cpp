/*
 * Each call runs once per frame, and the order of these four calls is the order in which their
 * events arrive.
 */
#include "platform/runtime/FrameServices.h"

#include "platform/net/NetPoller.h"
#include "platform/sound/SoundMixer.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/time/TimerQueue.h"

namespace platform {

void runFrameServices() {
    TimerQueue::current().runDue();
    SoundMixer::current().update();
    NetPoller::poll();
    FileWriteQueue::runFrame();
}

}  // namespace platform
