#pragma once
// The room's delayed disk save (`savingProgress`): a tween without properties serves as a timer,
// and when it fires the document writes the save record, unless the engine has been removed
// (its document reference cleared) or destroyed in the meantime.

#include <memory>

#include "room/RoomFxHost.h"

namespace room {

class DelayedDiskSave : public std::enable_shared_from_this<DelayedDiskSave> {
public:
    static constexpr double kDelaySeconds = 1;

    explicit DelayedDiskSave(std::weak_ptr<RoomFxHost> host)
        : host_(std::move(host)), timer_(std::make_shared<platform::Object>()) {}

    // Asks for a disk save `seconds` from now; each call schedules its own.
    void schedule(double seconds = kDelaySeconds);
    // The document's `saveToDisk`, when the engine still has a document.
    void savingProgress();
    // The engine is going away: pending saves are dropped.
    void remove();

private:
    std::weak_ptr<RoomFxHost> host_;
    // The target of the timer tweens, so that they can be killed together.
    platform::ObjectRef timer_;
};

}  // namespace room
