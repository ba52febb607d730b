#pragma once
// Reading what the puzzles keep on their clips: the dynamic fields they hang on them (`startY`,
// `moving`, `startScale`, ...) and frames, some of which come from the save and may be anything a
// damaged or old save holds. A missing clip reads as nothing set.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/display/MovieClip.h"
#include "platform/value/Object.h"

namespace worlds::clips {

// Whether a field holds a finite number.
inline bool hasNumber(const platform::Object& object, std::string_view name) {
    const platform::Value v = object.get(name);
    return v.isNumber() && std::isfinite(v.asNumber());
}

// A field as a number; never set, or set to something that is not a finite number: the fallback.
inline double number(const platform::Object& object, std::string_view name, double fallback = 0) {
    const platform::Value v = object.get(name);
    return v.isNumber() && std::isfinite(v.asNumber()) ? v.asNumber() : fallback;
}

// A dynamic flag; absent, null and false read false.
inline bool flag(const platform::Object& object, std::string_view name) {
    return object.get(name).toBoolean();
}
inline bool flag(const platform::ObjectRef& object, std::string_view name) {
    return object && flag(*object, name);
}

// Whether a field holds something (neither absent nor null).
inline bool isSet(const platform::ObjectRef& object, std::string_view name) {
    return object && !object->get(name).isNullish();
}

// The current frame of a clip; 0 without one.
inline int frameOf(const platform::MovieClipRef& clip) {
    return clip ? clip->currentFrame() : 0;
}

// Whether a frame lies in the span where a part runs (the wheels turn, the sails turn, the piece
// shakes): from `from` up to, not including, 10 (the dark ending's frame).
inline bool running(const platform::MovieClipRef& clip, int from = 4) {
    const int frame = frameOf(clip);
    return frame >= from && frame < 10;
}

// A frame for a clip from a stored number: whole, at least 1 and at most the clip's last frame
// (a stored 0, a negative or a non-number shows the first frame).
inline int clampFrame(const platform::MovieClipRef& clip, double stored) {
    const int last = clip ? std::max(1, clip->totalFrames()) : 1;
    if (!std::isfinite(stored) || stored < 1) return 1;
    return static_cast<int>(std::min<double>(std::floor(stored), last));
}

}  // namespace worlds::clips
