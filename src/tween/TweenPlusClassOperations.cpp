// TweenPlus class operations beyond `to`: creation shortcuts, staggered groups, queries over the
// running animations and global control of both root timelines.
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/Clock.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEngine.h"
#include "tween/TweenPlus.h"

namespace tween {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

namespace {

// A null vars becomes a fresh empty Object, so the later get and set calls always have an object
// to work on. A vars object that is given is returned as is, not copied.
ObjectRef orEmpty(const ObjectRef& vars) {
    return vars ? vars : platform::make<Object>();
}

// Uses loose equality rather than a boolean test. So prepareFromTo and staggerFrom treat any value
// that looseEquals false as an explicit "no".
bool isFalse(const Value& v) {
    return v.looseEquals(Value(false));
}

// A delayed call is a tween whose target is its own completion callback.
bool isDelayedCall(const Animation& a) {
    // Animations that are not tweens, and tweens without a target or vars, are never delayed
    // calls. The test matches how delayedCall builds them, with the callback as both target and
    // onComplete.
    auto* tween = dynamic_cast<const Tween*>(&a);
    if (!tween || !tween->target || !tween->vars) return false;
    const Value onComplete = tween->vars->get("onComplete");
    return onComplete.isObject() && onComplete.asObject() == tween->target;
}

// Whether the flags of killAll and pauseAll select this animation.
bool selected(const Animation& a, bool tweens, bool delayedCalls, bool timelines) {
    // With all three flags set, every animation from getAllTweens is selected without any type
    // test.
    if (tweens && delayedCalls && timelines) return true;
    // A non-tween can only reach this line when the caller asked getAllTweens for timelines,
    // because killAll and _changePause pass `timelines` as includeTimelines.
    if (!dynamic_cast<const Tween*>(&a)) return true;  // timelines are listed only when asked for
    const bool dc = isDelayedCall(a);
    return (dc && delayedCalls) || (!dc && tweens);
}

// With `complete`, the playhead jumps to totalDuration so the animation ends in its final state.
// Otherwise it is only disabled where it stands.
void sendToEndOrDisable(Animation& a, bool complete) {
    if (complete)
        a.totalTime(a.totalDuration());
    else
        a._enabled(false, false);
}

// The fromTo preparation: toVars starts at fromVars and renders at once unless either says not to.
ObjectRef prepareFromTo(const ObjectRef& fromVarsIn, const ObjectRef& toVarsIn) {
    // Both dictionaries are prepared, and fromVars becomes toVars' startAt. Immediate rendering
    // stays on unless either side sets it loosely false. For example, toVars without the key and
    // fromVars with false gives false.
    ObjectRef toVars = Tween::_prepVars(orEmpty(toVarsIn), false);
    ObjectRef fromVars = Tween::_prepVars(orEmpty(fromVarsIn), false);
    toVars->set("startAt", fromVars);
    const bool immediate =
        !isFalse(toVars->get("immediateRender")) && !isFalse(fromVars->get("immediateRender"));
    toVars->set("immediateRender", immediate);
    return toVars;
}

}  // namespace

// initClass runs first so that the plugin keys are registered before the tween reads its vars. The
// prepared vars are then marked runBackwards.
TweenPlusRef TweenPlus::from(const ObjectRef& target, double duration, const ObjectRef& varsIn) {
    initClass();
    ObjectRef v = _prepVars(orEmpty(varsIn), true);
    v->set("runBackwards", true);
    return makeTween<TweenPlus>(target, duration, v);
}

TweenPlusRef TweenPlus::fromTo(const ObjectRef& target, double duration, const ObjectRef& fromVars,
                               const ObjectRef& toVars) {
    initClass();
    return makeTween<TweenPlus>(target, duration, prepareFromTo(fromVars, toVars));
}

// Each target gets its own shallow copy of the prepared vars, with its own delay: base delay plus
// i times stagger. For example, delay 0.5, stagger 0.1 and three targets give 0.5, 0.6 and 0.7. A
// null targets array gives an empty vector.
std::vector<TweenPlusRef> TweenPlus::staggerTo(const platform::ArrayRef& targets, double duration,
                                               const ObjectRef& varsIn, double stagger,
                                               const platform::FunctionRef& onCompleteAll,
                                               const platform::ArrayRef& onCompleteAllParams) {
    initClass();
    ObjectRef v = _prepVars(orEmpty(varsIn), false);
    std::vector<TweenPlusRef> a;
    const std::size_t n = targets ? targets->length() : 0;
    double delay = v->get("delay").toNumber();
    // A missing or non-numeric delay converts to NaN and is treated as 0.
    if (std::isnan(delay)) delay = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ObjectRef copy = platform::make<Object>();
        // One extra slot is reserved for "delay", which may not be among the copied keys.
        copy->reserveSlots(v->dynamicSlots().size() + 1);
        for (const auto& slot : v->dynamicSlots()) copy->set(slot->name, slot->value);
        copy->set("delay", delay);
        // Inside the loop n is at least 1, so n - 1 cannot wrap around.
        if (i == n - 1 && onCompleteAll) {
            // Only the last tween reports the group's completion, after its own callback.
            copy->set("onComplete", platform::Function::make(platform::Function::Body(
                                        [v, onCompleteAll, onCompleteAllParams](platform::Args args) {
                                            // The group's own onComplete is read from `v` when the
                                            // wrapper runs and gets the same arguments.
                                            // onCompleteAll then gets onCompleteAllParams, or no
                                            // arguments when that array is null.
                                            if (auto own = v->get("onComplete").asFunction()) own->call(args);
                                            std::vector<Value> p = onCompleteAllParams
                                                                       ? onCompleteAllParams->items()
                                                                       : std::vector<Value>{};
                                            onCompleteAll->call(platform::Args(p.data(), p.size()));
                                            return Value();
                                        })));
        }
        const Value item = targets->at(i);
        // Items that are not objects give a tween with a null target.
        a.push_back(makeTween<TweenPlus>(item.isObject() ? item.asObject() : nullptr, duration, copy));
        delay += stagger;
    }
    return a;
}

std::vector<TweenPlusRef> TweenPlus::staggerFrom(const platform::ArrayRef& targets, double duration,
                                                 const ObjectRef& varsIn, double stagger,
                                                 const platform::FunctionRef& onCompleteAll,
                                                 const platform::ArrayRef& onCompleteAllParams) {
    // The vars are prepared and marked runBackwards as in `from`. immediateRender defaults to true
    // unless it is loosely false. staggerTo then does the rest, including initClass.
    ObjectRef v = _prepVars(orEmpty(varsIn), true);
    v->set("runBackwards", true);
    v->set("immediateRender", !isFalse(v->get("immediateRender")));
    return staggerTo(targets, duration, v, stagger, onCompleteAll, onCompleteAllParams);
}

std::vector<TweenPlusRef> TweenPlus::staggerFromTo(const platform::ArrayRef& targets, double duration,
                                                   const ObjectRef& fromVars, const ObjectRef& toVars,
                                                   double stagger, const platform::FunctionRef& onCompleteAll,
                                                   const platform::ArrayRef& onCompleteAllParams) {
    return staggerTo(targets, duration, prepareFromTo(fromVars, toVars), stagger, onCompleteAll,
                     onCompleteAllParams);
}

// A zero-duration tween whose target is the callback itself. The callback is registered for both
// onComplete and onReverseComplete, so it runs whichever way the playhead crosses it. This shape
// is what isDelayedCall and killDelayedCallsTo rely on.
TweenPlusRef TweenPlus::delayedCall(double delay, const platform::FunctionRef& callback,
                                    const platform::ArrayRef& params, bool useFrames) {
    initClass();
    Value p = params ? Value(params) : Value(nullptr);
    return makeTween<TweenPlus>(callback, 0,
                                makeVars({{"delay", delay},
                                          {"onComplete", Value(callback)},
                                          {"onCompleteParams", p},
                                          {"onReverseComplete", Value(callback)},
                                          {"onReverseCompleteParams", p},
                                          {"immediateRender", false},
                                          {"useFrames", useFrames},
                                          {"overwrite", 0}}));
}

// A zero-duration tween, so the values are applied at once.
TweenPlusRef TweenPlus::set(const ObjectRef& target, const ObjectRef& varsIn) {
    initClass();
    return makeTween<TweenPlus>(target, 0, orEmpty(varsIn));
}

std::vector<TweenRef> TweenPlus::getTweensOf(const ObjectRef& target, bool onlyActive) {
    return Tween::getTweensOf(target, onlyActive);
}

// Only active tweens count.
bool TweenPlus::isTweening(const ObjectRef& target) {
    return !Tween::getTweensOf(target, true).empty();
}

// Walks the `_first`/`_next` list depth-first. A tween is added and not searched further. Any
// other child is added only when timelines are asked for, before its own descendants. Its
// descendants are then collected recursively; a child that is not a SimpleTimeline casts to null
// and adds nothing.
std::vector<AnimationRef> TweenPlus::_getChildrenOf(SimpleTimeline* timeline, bool includeTimelines) {
    std::vector<AnimationRef> a;
    if (!timeline) return a;
    for (AnimationRef child = timeline->_first; child; child = child->_next) {
        if (dynamic_cast<Tween*>(child.get())) {
            a.push_back(child);
            continue;
        }
        if (includeTimelines) a.push_back(child);
        auto inner = _getChildrenOf(dynamic_cast<SimpleTimeline*>(child.get()), includeTimelines);
        a.insert(a.end(), inner.begin(), inner.end());
    }
    return a;
}

// The time root's animations come first, then the frame root's.
std::vector<AnimationRef> TweenPlus::getAllTweens(bool includeTimelines) {
    TweenEngine& engine = TweenEngine::current();
    std::vector<AnimationRef> a = _getChildrenOf(engine.rootTimeline(), includeTimelines);
    auto frames = _getChildrenOf(engine.rootFramesTimeline(), includeTimelines);
    a.insert(a.end(), frames.begin(), frames.end());
    return a;
}

// The `timelines` flag also decides whether timelines are listed at all.
void TweenPlus::killAll(bool complete, bool tweens, bool delayedCalls, bool timelines) {
    for (const AnimationRef& a : getAllTweens(timelines))
        if (selected(*a, tweens, delayedCalls, timelines)) sendToEndOrDisable(*a, complete);
}

// Arrays are searched element by element, from the end, and nested arrays recurse. For a display
// object only its ancestors are compared with `parent`, never the object itself. Anything else
// gives false.
bool TweenPlus::_containsChildOf(const ObjectRef& parent, const ObjectRef& obj) {
    if (!obj) return false;
    if (auto list = std::dynamic_pointer_cast<platform::Array>(obj)) {
        const auto& items = list->items();
        for (std::size_t i = items.size(); i-- > 0;)
            if (items[i].isObject() && _containsChildOf(parent, items[i].asObject())) return true;
        return false;
    }
    if (auto* d = dynamic_cast<platform::DisplayObject*>(obj.get())) {
        for (platform::DisplayObject* p = d->parent(); p; p = p->parent())
            if (static_cast<Object*>(p) == parent.get()) return true;
    }
    return false;
}

void TweenPlus::killChildTweensOf(const ObjectRef& parent, bool complete) {
    for (const AnimationRef& a : getAllTweens(false)) {
        auto* tween = dynamic_cast<Tween*>(a.get());
        // Only tweens are considered, since getAllTweens is called without timelines.
        if (tween && _containsChildOf(parent, tween->target)) sendToEndOrDisable(*a, complete);
    }
}

void TweenPlus::killTweensOf(const ObjectRef& target, bool onlyActive, const ObjectRef& varsIn) {
    Tween::killTweensOf(target, onlyActive, varsIn);
}

// Delayed calls target their own callback, so killing the tweens of `function` removes them. Other
// tweens whose target is that function go too.
void TweenPlus::killDelayedCallsTo(const platform::FunctionRef& function) {
    Tween::killTweensOf(function, false, nullptr);
}

void TweenPlus::_changePause(bool pause, bool tweens, bool delayedCalls, bool timelines) {
    std::vector<AnimationRef> a = getAllTweens(timelines);
    // Walks the list from its end.
    for (std::size_t i = a.size(); i-- > 0;)
        if (selected(*a[i], tweens, delayedCalls, timelines)) a[i]->paused(pause);
}

void TweenPlus::pauseAll(bool tweens, bool delayedCalls, bool timelines) {
    _changePause(true, tweens, delayedCalls, timelines);
}

void TweenPlus::resumeAll(bool tweens, bool delayedCalls, bool timelines) {
    _changePause(false, tweens, delayedCalls, timelines);
}

double TweenPlus::globalTimeScale() {
    TweenEngine& engine = TweenEngine::current();
    // Without roots, the scale reads as 1.
    return engine.hasRoots() ? engine.rootTimeline()->_timeScale : 1;
}

double TweenPlus::globalTimeScale(double value) {
    // The value becomes a divisor below, so 0 and NaN are replaced by a tiny scale.
    if (value == 0 || std::isnan(value)) value = 0.0001;
    TweenEngine& engine = TweenEngine::current();
    // Both roots are used just below, so this empty zero-duration tween is relied on to create
    // them.
    if (!engine.hasRoots()) Tween::to(platform::make<Object>(), 0, platform::make<Object>());
    // Rebase both roots so that every animation stays where it is while the speed changes.
    SimpleTimeline* root = engine.rootTimeline();
    double t = platform::getTimer() / 1000.0;
    // Local time is (now - start) * scale. The start is moved so that this stays the same under
    // the new scale. For example, now 10, start 4 and scale 1 give local 6. With scale 2 the new
    // start is 10 - 6 * 1 / 2 = 7, and (10 - 7) * 2 = 6.
    root->_startTime = t - (t - root->_startTime) * root->_timeScale / value;
    SimpleTimeline* frames = engine.rootFramesTimeline();
    // The frame root is rebased the same way against the frame counter rather than the clock.
    t = engine.rootFrame();
    frames->_startTime = t - (t - frames->_startTime) * frames->_timeScale / value;
    root->_timeScale = frames->_timeScale = value;
    return value;
}

}  // namespace tween
