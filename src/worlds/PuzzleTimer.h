#pragma once
// A puzzle's timer: a call after a number of seconds, run by the tweening engine on a target of
// its own. A timer made as a tween without properties on a puzzle clip would share that clip's
// tween list, and a tween that starts on the clip with "auto" overwrite disables such a running
// timer; on a target of its own nothing else can reach it.

#include "platform/value/Function.h"
#include "tween/Tween.h"

namespace worlds {

inline tween::TweenRef startTimer(double seconds, const platform::FunctionRef& call) {
    return tween::Tween::delayedCall(seconds, call);
}

}  // namespace worlds
