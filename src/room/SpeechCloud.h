#pragma once
// The speech cloud (`makeTxt`): at most one short text on the room at a time. It fades in over
// 0.5 s, stays, starts fading out `seconds` after the call and is taken off 0.5 s later. A new
// text replaces the old cloud at once, whatever its fade; the old cloud's pending fade then ends
// on a clip no longer shown.

#include <memory>
#include <string>

#include "room/RoomFxHost.h"
#include "room/txtWolkMC.h"

namespace room {

class SpeechCloud {
public:
    static constexpr double kFadeSeconds = 0.5;
    // A cloud staying longer than this shows the long frame.
    static constexpr double kLongCloudSeconds = 2;

    explicit SpeechCloud(std::weak_ptr<RoomFxHost> host) : host_(std::move(host)) {}

    void makeTxt(const std::string& text = "???", double x = 380, double y = 30, double seconds = 2);
    // Fades a cloud in and out again after `seconds`, or (close true) out now.
    void openTxtWolk(const std::shared_ptr<txtWolkMC>& cloud, bool close = false, double seconds = 1);
    // Takes a cloud off its parent; a cloud already off does nothing.
    static void deleteTxtWolk(const std::shared_ptr<txtWolkMC>& cloud);

    // The cloud made last (`txtWolk`), kept until the next `makeTxt` or `takeOff`.
    const std::shared_ptr<txtWolkMC>& txtWolk() const { return txtWolk_; }
    // A view build takes the cloud on show off at once.
    void takeOff();
    // The engine is going away: the cloud's fades stop and the cloud is taken off.
    void remove();

private:
    std::weak_ptr<RoomFxHost> host_;
    std::shared_ptr<txtWolkMC> txtWolk_;
};

}  // namespace room
