// The tween lookup, overwriting and killing.
#include <algorithm>
#include <cmath>

#include "tween/SimpleTimeline.h"
#include "tween/Tween.h"
#include "tween/TweenEngine.h"
#include "tween/TweenPlugin.h"

namespace tween {

using platform::ObjectRef;
using platform::Value;

namespace {

// An element that is not an object becomes a null target.
ObjectRef elementObject(const Value& v) {
    return v.isObject() ? v.asObject() : nullptr;
}

// A few overlapping tweens at most; no allocation unless there are many.
class OverlapList {
public:
    // The first 16 pointers are stored inline, and the 17th and later go to `more_`, so index i of
    // 16 or more reads more_[i - 16].
    void push(Tween* t) {
        if (count_ < kInline)
            inline_[count_] = t;
        else
            more_.push_back(t);
        ++count_;
    }
    std::size_t size() const { return count_; }
    Tween* operator[](std::size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }

private:
    static constexpr std::size_t kInline = 16;
    Tween* inline_[kInline] = {};
    std::vector<Tween*> more_;
    std::size_t count_ = 0;
};

}  // namespace

// Returns the target's list, making and registering it if needed, and appends `tween` when one is
// given. With `scrub`, earlier copies of that tween are erased, walking back from the one before
// the new end, so it is listed once and last: [A, T, B] plus T gives [A, T, B, T], then [A, B, T].
TweenList& Tween::_register(const ObjectRef& target, const TweenRef& tween, bool scrub) {
    TweenList& list = TweenEngine::current().listOf(target);
    if (tween) {
        auto& tweens = list.tweens;
        tweens.push_back(tween);
        if (scrub) {
            for (std::size_t i = tweens.size() - 1; i-- > 0;)
                if (tweens[i] == tween) tweens.erase(tweens.begin() + i);
        }
    }
    return list;
}

bool Tween::_enabled(bool enabled, bool ignoreTimeline) {
    // Re-enabling a disabled tween lists it under each target again and refreshes `siblings`.
    // Disabling only queues it, and the engine takes it out of the lists after the frame; an
    // unchanged state touches no list.
    if (enabled && _gc) {
        auto self = selfAs<Tween>();
        auto states = targetStates();
        for (std::size_t i = states.size(); i-- > 0;)
            states[i].siblings = &_register(states[i].target, self, true);
    } else if (!enabled && !_gc) {
        TweenEngine::current().disabled(*this);
    }
    Animation::_enabled(enabled, ignoreTimeline);
    // Plugins hear of the change only when asked for and when records exist; their answer is the
    // result, otherwise false.
    if (_notifyPluginsOfEnabled && _firstPT)
        return _onPluginEvent(enabled ? "_onEnable" : "_onDisable", *this);
    return false;
}

// A head record, one with no `_prev`, moves `_firstPT` on. Clearing the record's own links makes a
// second unlink of it change nothing.
void Tween::unlinkRecord(PropTween* pt) {
    _fieldWrites = 0;  // the compact copy no longer matches the records
    if (pt->_prev)
        pt->_prev->_next = pt->_next;
    else if (_firstPT == pt)
        _firstPT = pt->_next;
    if (pt->_next) pt->_next->_prev = pt->_prev;
    pt->_next = pt->_prev = nullptr;
}

// With no names and no target, or its own target, the whole tween is disabled. A target list kills
// each element from the last. A target that this tween does not animate changes nothing and gives
// false.
bool Tween::_kill(const PropLookup* vars, const ObjectRef& targetIn) {
    if (vars && vars->all) vars = nullptr;  // "all" counts as no properties named
    if (!vars && (!targetIn || targetIn == target)) return _enabled(false, false);
    ObjectRef t = targetIn ? targetIn : target;
    bool changed = false;
    if (isTargetList(t)) {
        auto& items = std::static_pointer_cast<platform::Array>(t)->items();
        for (std::size_t i = items.size(); i-- > 0;)
            if (_kill(vars, elementObject(items[i]))) changed = true;
        return changed;
    }
    TargetState* state = nullptr;
    if (hasTargets_) {
        state = stateOf(t.get());
        if (!state) return false;
        // Tells `overwrittenPropsSet` that a target-list entry was made.
        overwrittenArraySet_ = true;
    } else {
        if (t != target) return false;
        state = &single_;
    }
    PropLookup& propLookup = state->propLookup;
    // Named properties join the target's overwritten set, while killing everything replaces the
    // set with a new one marked `all`.
    if (vars) {
        if (!state->overwrittenProps) state->overwrittenProps = std::make_unique<PropLookup>();
    } else {
        state->overwrittenProps = std::make_unique<PropLookup>();
        state->overwrittenProps->all = true;
    }
    PropLookup* overwrittenProps = state->overwrittenProps.get();
    const PropLookup& killProps = vars ? *vars : propLookup;
    // Names are recorded as overwritten only when they come from a separate lookup: not the
    // overwritten set itself, not the property lookup, not once everything is overwritten, and not
    // for a temporary kill.
    bool record = vars != overwrittenProps && !overwrittenProps->all && vars != &propLookup &&
                  !(vars && vars->tempKill);
    // The names first: killing may delete from the very lookup that lists them.
    std::vector<PropName> names;
    names.reserve(killProps.size());
    for (std::size_t i = 0; i < killProps.size(); ++i) names.push_back(killProps.name(i));
    for (const PropName& p : names) {
        // A plugin record hands the whole kill lookup to its plugin. A plain record always leaves
        // the list, a plugin record only when its plugin overwrites nothing more, and the name
        // leaves the lookup either way.
        if (PropTween* pt = propLookup.get(p)) {
            if (pt->pg && pt->plugin->_kill(killProps)) changed = true;
            if (!pt->pg || pt->plugin->_overwriteProps.empty()) unlinkRecord(pt);
            propLookup.remove(p);
        }
        if (record) overwrittenProps->set(p, nullptr);
    }
    // A started tween that has no records left has nothing to move, so it disables itself; one not
    // yet initialised stays enabled.
    if (!_firstPT && _initted) _enabled(false, false);
    return changed;
}

bool Tween::_applyOverwrite(const ObjectRef& target, Tween& tween, const PropLookup* props, int mode,
                            TweenList& siblings) {
    bool changed = false;
    auto& list = siblings.tweens;
    // Modes 1 and 4 or above disable every other live sibling, and mode 5 only those listed before
    // `tween`. Other modes look for siblings whose time span covers the new tween's start. Mode 2
    // kills only the properties in `props` and disables such a sibling once it is initialised and
    // empty; the others disable each one.
    if (mode == 1 || mode >= 4) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            Tween* cur = list[i].get();
            if (cur != &tween) {
                if (!cur->_gc && cur->_enabled(false, false)) changed = true;
            } else if (mode == 5) {
                break;
            }
        }
        return changed;
    }
    // The 1e-10 slack lets a sibling that starts at the same instant count as started.
    const double startTime = tween._startTime + 1e-10;
    const bool zeroDur = tween._duration == 0;
    double globalStart = NaN;
    OverlapList overlaps;
    // From the newest sibling back; disabled and paused siblings never overlap.
    for (std::size_t i = list.size(); i-- > 0;) {
        Tween* cur = list[i].get();
        if (cur == &tween || cur->_gc || cur->_paused) continue;
        if (cur->_timeline != tween._timeline) {
            // On another timeline, times are compared through `_checkOverlap`, and the new tween's
            // reference is computed only when needed; a result of 0 means the sibling spans it.
            if (globalStart == 0 || std::isnan(globalStart)) globalStart = _checkOverlap(tween, 0, zeroDur);
            if (_checkOverlap(*cur, globalStart, zeroDur) == 0) overlaps.push(cur);
        } else if (cur->_startTime <= startTime &&
                   cur->_startTime + cur->totalDuration() / cur->_timeScale > startTime) {
            // A sibling that starts within 2e-10 of the slackened start is spared when the new
            // tween has zero length or the sibling has not initialised.
            if (!((zeroDur || !cur->_initted) && startTime - cur->_startTime <= 2e-10)) overlaps.push(cur);
        }
    }
    // Overlaps were gathered newest first, so they are handled here oldest first.
    for (std::size_t i = overlaps.size(); i-- > 0;) {
        Tween* cur = overlaps[i];
        if (mode == 2 && cur->_kill(props, target)) changed = true;
        if (mode != 2 || (!cur->_firstPT && cur->_initted)) {
            if (cur->_enabled(false, false)) changed = true;
        }
    }
    return changed;
}

// Returns where `tween` stands against `reference`: positive is the time until it starts, 0 means
// it spans the reference, zero or less after the end part is how far it fell short, and -100 means
// a paused timeline above it. The start is summed up the chain of parent timelines and divided by
// the time scales gathered on the way.
double Tween::_checkOverlap(Animation& tween, double reference, bool zeroDur) {
    SimpleTimeline* parent = tween._timeline;
    double ts = parent->_timeScale;
    double t = tween._startTime;
    while (parent->_timeline) {
        if (parent->_paused) return -100;
        t += parent->_startTime;
        ts *= parent->_timeScale;
        parent = parent->_timeline;
    }
    t /= ts;
    if (t > reference) return t - reference;
    // `_tinyNum` marks a start exactly at the reference for a zero-length check, or within 2e-10
    // for a tween not yet initialised.
    if ((zeroDur && t == reference) || (!tween._initted && t - reference < 2e-10)) return _tinyNum;
    t += tween.totalDuration() / tween._timeScale / ts;
    // An end more than `_tinyNum` past the reference still spans it and gives 0; otherwise the
    // non-positive shortfall is returned.
    return t > reference + _tinyNum ? 0 : t - reference - _tinyNum;
}

namespace {

// Only a platform array gives a pointer; any other object, or null, gives null.
platform::Array* asArray(const ObjectRef& target) {
    return target && target->builtinKind() == platform::Object::BuiltinKind::Array
               ? static_cast<platform::Array*>(target.get())
               : nullptr;
}

// Adds the live tweens of a target (or of each target of a target list) to `out`, once each.
void collectTweensOf(const ObjectRef& target, bool onlyActive, std::vector<TweenRef>& out) {
    platform::Array* array = asArray(target);
    // An array whose first element is neither text nor a number is treated as a target list. Each
    // element's tweens are gathered alone and merged without duplicates, so a tween of several
    // listed targets appears once.
    if (array && array->length() > 0 && !array->items().front().isString() &&
        !array->items().front().isNumber()) {
        auto& items = array->items();
        for (std::size_t i = items.size(); i-- > 0;) {
            std::vector<TweenRef> one;
            collectTweensOf(elementObject(items[i]), onlyActive, one);
            for (auto& t : one)
                if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        }
        return;
    }
    // The lookup registers the target if needed. Disabled tweens still listed before the frame's
    // release are skipped.
    for (auto& t : Tween::_register(target).tweens)
        if (!t->_gc && (!onlyActive || t->isActive())) out.push_back(t);
}

}  // namespace

std::vector<TweenRef> Tween::getTweensOf(const ObjectRef& target, bool onlyActive) {
    std::vector<TweenRef> result;
    collectTweensOf(target, onlyActive, result);
    return result;
}

void Tween::killTweensOf(const ObjectRef& target, bool onlyActive, const ObjectRef& vars) {
    std::unique_ptr<PropLookup> lookup;
    if (vars) {
        lookup = std::make_unique<PropLookup>();
        // Every dynamic key of `vars` names a property to kill. `_tempKill` equal to true keeps
        // those names out of the overwritten sets.
        for (auto& slot : vars->dynamicSlots()) lookup->set(slot->name, nullptr);
        lookup->tempKill = vars->get("_tempKill").strictEquals(Value(true));
    }
    // The snapshot's buffer is reused (a kill may run plugin code that kills again, so each
    // nesting level takes its own).
    // (Never destroyed, so a kill from a destructor at exit still finds it.)
    static auto& spare = *new std::vector<std::vector<TweenRef>>;
    std::vector<TweenRef> list;
    if (!spare.empty()) {
        list = std::move(spare.back());
        spare.pop_back();
    }
    collectTweensOf(target, onlyActive, list);
    // Killing from the end of the snapshot means that kills changing the target's list do not
    // disturb this walk.
    for (std::size_t i = list.size(); i-- > 0;) list[i]->_kill(lookup.get(), target);
    list.clear();
    spare.push_back(std::move(list));
}

bool Tween::isTargetList(const ObjectRef& target) {
    platform::Array* array = asArray(target);
    if (!array || array->length() == 0) return false;
    const Value& first = array->items().front();
    // [clip, null] is a target list, while [1, clip] and [] are not.
    return first.isObject() || first.isNull();
}

void Tween::_dumpGarbage() {
    TweenEngine::current().dumpGarbage();
}

// The engine's side of the lookup that reads the tweens themselves: disabled tweens leave their
// targets' lists, the purge drops emptied targets, and the teardown lets every tween go.

void TweenEngine::disabled(Tween& tween) {
    // A tween is queued at most once until releaseDisabled runs.
    if (tween._releaseQueued) return;
    tween._releaseQueued = true;
    disabled_.push_back(&tween);
}

void TweenEngine::releaseDisabled(const Animation* keep) {
    if (disabled_.empty()) return;
    // Released tweens go after the loop (their destructors may run game code, which may disable
    // more: those wait for the next call).
    std::vector<std::shared_ptr<Tween>> dying;
    // `purged_` lends its buffer to `dying` and takes back the larger one, so the buffer is not
    // allocated anew each frame.
    dying.swap(purged_);
    releasing_.swap(disabled_);
    for (Tween* t : releasing_) {
        // `keep` goes back into the queue still marked, so the next call releases it.
        if (t == keep) {
            disabled_.push_back(t);
            continue;
        }
        t->_releaseQueued = false;
        if (!t->_gc) continue;  // enabled again meanwhile
        std::shared_ptr<Tween> held;
        for (auto& state : t->targetStates()) {
            TweenList* list = state.siblings;
            if (!list) continue;
            auto& tweens = list->tweens;
            for (std::size_t j = tweens.size(); j-- > 0;) {
                if (tweens[j].get() != t) continue;
                // The first reference found is kept in `held`, so the tween outlives its removal
                // from every list of its targets.
                if (!held) held = std::move(tweens[j]);
                tweens.erase(tweens.begin() + j);
            }
            // An emptied list that is still registered is noted so the purge can drop its target.
            if (tweens.empty() && list->registryIndex >= 0) emptyLists_.push_back(state.target);
        }
        if (!held) continue;
        // A tween whose callback parameters hold itself is parked until the purge; the others are
        // destroyed with `dying`.
        if (t->_selfInParams)
            selfHeld_.push_back(std::move(held));
        else
            dying.push_back(std::move(held));
    }
    releasing_.clear();
    // Destructors run only here, after `releasing_` is cleared, so any tween they disable waits in
    // the new `disabled_` for the next call.
    dying.clear();
    if (purged_.capacity() < dying.capacity()) purged_.swap(dying);
}

void TweenEngine::purge() {
    // Releasing first means emptied lists are already noted. Parked tweens that are still disabled
    // get "{self}" back and are let go at the end.
    releaseDisabled();
    std::vector<std::shared_ptr<Tween>> dying;
    dying.swap(selfHeld_);
    for (auto& t : dying)
        if (t->_gc) t->dropSelfReferences();
    // Dropped targets are released after the walk (their destructors may run game code).
    std::vector<platform::ObjectRef> candidates;
    candidates.swap(emptyLists_);
    std::vector<platform::ObjectRef> dyingTargets;
    for (auto& target : candidates) {
        TweenList* list = findList(target.get());
        // A noted target that has tweens again, or is no longer registered (noted twice, for one),
        // is skipped; the others leave the registry, and `dyingTargets` holds them until after the
        // loop.
        if (!list || !list->tweens.empty()) continue;
        dyingTargets.push_back(target);
        unregister(static_cast<std::size_t>(list->registryIndex));
    }
    candidates.clear();
    dyingTargets.clear();
    dying.clear();
}

// Empties both roots, moves every listed and parked tween into `doomed` with its self references
// dropped, unregisters every list and clears all queues.
void TweenEngine::teardown() {
    std::vector<std::shared_ptr<Tween>> doomed;
    std::vector<platform::ObjectRef> targets;
    root_->clearChildren();
    rootFrames_->clearChildren();
    for (auto& target : registry_) {
        TweenList* list = findList(target.get());
        if (!list) continue;
        for (auto& t : list->tweens) {
            t->dropSelfReferences();
            doomed.push_back(std::move(t));
        }
        list->tweens.clear();
        list->registryIndex = -1;
        targets.push_back(target);
    }
    registry_.clear();
    nullTargetList_.registryIndex = -1;
    nullTargetList_.tweens.clear();
    purged_.clear();
    for (Tween* t : disabled_) t->_releaseQueued = false;  // the lists held them; `doomed` does now
    disabled_.clear();
    for (auto& t : selfHeld_) {
        t->dropSelfReferences();
        doomed.push_back(std::move(t));
    }
    selfHeld_.clear();
    emptyLists_.clear();
    if (root_->walking() || rootFrames_->walking()) {
        // A reset from a callback: the walk and the callback's own tween still run; everything
        // goes after the frame.
        for (auto& t : doomed) released_.push_back(std::move(t));
    } else {
        // Outside a walk nothing still runs, so the animations kept for the walk go now, and
        // `doomed` goes right after.
        released_.clear();
    }
    doomed.clear();
    targets.clear();
}

}  // namespace tween
