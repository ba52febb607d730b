/*
 * Delays the room's disk save: each schedule starts a property-less tween on timer_ that saves on
 * completion, and remove kills all of those tweens together.
 */
#include "room/DelayedDiskSave.h"

#include "shell/Document.h"
#include "tween/Tween.h"

namespace room {

using tween::Tween;

void DelayedDiskSave::schedule(double seconds) {
    std::weak_ptr<DelayedDiskSave> weak = weak_from_this();
    // With overwrite none, each call keeps its own pending save; a completion that fires after
    // this object has been destroyed finds the weak pointer empty and does nothing.
    Tween::to(timer_, seconds, {{"overwrite", "none"}, {"onComplete", [weak] {
                                                            if (auto self = weak.lock())
                                                                self->savingProgress();
                                                        }}});
}

void DelayedDiskSave::savingProgress() {
    auto host = host_.lock();
    if (!host) return;
    if (auto* document = host->document()) document->saveToDisk();
}

void DelayedDiskSave::remove() {
    Tween::killTweensOf(timer_);
}

}  // namespace room
