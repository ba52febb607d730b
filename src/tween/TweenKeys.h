#pragma once
// The game's tween vars with names the compiler checks. A misspelt text key compiles and becomes a
// new property that starts at NaN; a misspelt key here does not compile, and each key takes only
// values of its kind. A key makes the same entry as its text, so the tween gets the same vars:
//
//   Tween::to(clip, 0.5, {key::alpha(0), key::ease(Back::easeOut), key::onComplete([this] { done(); })});
//
// The text form stays for what is named at run time (vars read from data, the engine's own keys).

#include <concepts>
#include <string>
#include <utility>

#include "tween/Ease.h"
#include "tween/Vars.h"

namespace tween::key {

// A numeric property of the target, or a number of the tween (delay, repeat).
struct NumberKey {
    const char* name;
    VarsEntry operator()(double value) const { return {name, value}; }
};

struct FlagKey {
    const char* name;
    // Only a bool: a text or a pointer would turn into true without a word.
    template <class B>
    requires std::same_as<B, bool> VarsEntry operator()(B value) const { return {name, value}; }
};

struct EaseKey {
    const char* name;
    VarsEntry operator()(const EaseRef& ease) const { return {name, ease}; }
};

// A callback: a callable with no arguments, or one that takes the callback's arguments.
struct CallbackKey {
    const char* name;
    template <class F>
    VarsEntry operator()(F&& callback) const {
        return {name, std::forward<F>(callback)};
    }
};

struct ParamsKey {
    const char* name;
    VarsEntry operator()(const platform::ArrayRef& params) const { return {name, params}; }
};

// The overwrite mode, by number or by name ("none", "all", "auto", ...).
struct OverwriteKey {
    const char* name;
    VarsEntry operator()(int mode) const { return {name, mode}; }
    VarsEntry operator()(const char* mode) const { return {name, std::string(mode)}; }
};

// Properties of display objects and sound channels.
inline constexpr NumberKey x{"x"}, y{"y"}, alpha{"alpha"}, rotation{"rotation"}, rotationX{"rotationX"},
    rotationY{"rotationY"}, scaleX{"scaleX"}, scaleY{"scaleY"}, volume{"volume"};
// The tween's own settings.
inline constexpr NumberKey delay{"delay"}, repeat{"repeat"}, repeatDelay{"repeatDelay"};
inline constexpr FlagKey yoyo{"yoyo"};
inline constexpr EaseKey ease{"ease"};
inline constexpr OverwriteKey overwrite{"overwrite"};
inline constexpr CallbackKey onStart{"onStart"}, onUpdate{"onUpdate"}, onComplete{"onComplete"};
inline constexpr ParamsKey onStartParams{"onStartParams"}, onUpdateParams{"onUpdateParams"},
    onCompleteParams{"onCompleteParams"};

}  // namespace tween::key
