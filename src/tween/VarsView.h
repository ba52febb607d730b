#pragma once
// One pass over a tween's `vars` dictionary that finds the reserved keys, so that construction
// and initialisation read them without a name lookup each. `vars` is a plain dynamic Object; a
// view is valid only until `vars` changes.

#include <array>
#include <string_view>

#include "platform/value/Object.h"

namespace tween {

enum class VarKey : int {
    ease, delay, overwrite, onComplete, onCompleteParams, onCompleteScope, useFrames, runBackwards,
    startAt, onUpdate, onUpdateParams, onUpdateScope, onStart, onStartParams, onStartScope,
    onReverseComplete, onReverseCompleteParams, onReverseCompleteScope, onRepeat, onRepeatParams,
    onRepeatScope, easeParams, yoyo, onCompleteListener, onUpdateListener, onStartListener,
    onReverseCompleteListener, onRepeatListener, orientToBezier, immediateRender, repeat, repeatDelay,
    data, paused, reversed,
    count
};

class VarsView {
public:
    explicit VarsView(const platform::Object& vars);

    // The value of a reserved key, or null when the key is absent.
    const platform::Value* find(VarKey key) const { return values_[static_cast<int>(key)]; }
    // The value of a reserved key (undefined when absent).
    const platform::Value& operator[](VarKey key) const;
    bool isTrue(VarKey key) const;  // == true, as the language compares

    // The reserved key of a name, or VarKey::count for a name that is not reserved.
    static VarKey reservedKey(std::string_view name);
    static std::string_view name(VarKey key);

private:
    std::array<const platform::Value*, static_cast<int>(VarKey::count)> values_{};
};

}  // namespace tween
