#pragma once
// Plugin tests render a tween by hand at chosen progress values: a TweenPlus of one second with a
// linear ease (so the ratio is the time), taken off its timeline so that no frame renders it.

#include <initializer_list>

#include "tween/Linear.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenPlus.h"

namespace tween::testing {

inline TweenPlusRef handRendered(const platform::ObjectRef& target, std::initializer_list<VarsEntry> entries,
                                 double duration = 1) {
    platform::ObjectRef vars = makeVars(entries);
    if (!vars->has("ease")) vars->set("ease", Linear::easeNone);
    auto t = TweenPlus::to(target, duration, vars);
    t->_timeline->_remove(t.get(), true);
    return t;
}

}  // namespace tween::testing
