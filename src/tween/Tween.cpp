/*
 * Animates the properties of one target, or of each object in a target list, towards the values
 * named in its vars. Construction registers each target with the tweens already on it, and may
 * overwrite them or render at once. The first render that moves time runs _init, which settles
 * startAt or runBackwards, picks the ease and builds a list of property records through
 * _initProps, handing keys of registered plugins to new plugin instances. renderFull maps a local
 * time to a ratio in one of three regions, gathers in a RenderPass which callback fires and
 * whether the tween completes, writes the properties, and then lets finishRender raise the
 * callbacks.
 */
#include "tween/Tween.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/GameCall.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "tween/RelativeValue.h"
#include "tween/RunningFrame.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEngine.h"
#include "tween/TweenError.h"
#include "tween/TweenList.h"
#include "tween/TweenPlugin.h"
#include "tween/VarsView.h"

namespace tween {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

namespace {

// The change of a property from its start towards a vars value. A text whose second character
// is "=" is relative ("+=50", "-=2.5"); any other non-number counts as a change too, so the
// plain text "50" moves 50 from the start.
double changeTowards(const Value& v, double start) {
    // A number end gives end minus start: start 10 and end 50 give a change of 40.
    if (v.isNumber()) return v.asNumber() - start;
    if (v.isString()) {
        // Relative text such as "+=50" gives its own change, whatever the start.
        if (isRelativeText(v.asString())) return relativeChange(v.asString());
    }
    // Anything else is read as a change. A value that reads as NaN gives 0, so the property does
    // not move.
    double d = v.toNumber();
    return std::isnan(d) ? 0 : d;
}

// True only for an array holding at least one text or object item whose joined text contains
// "{self}"; purely numeric arrays are never joined.
bool needsSelfSwap(const Value& v) {
    auto array = v.asArray();
    if (!array) return false;
    bool textual = false;
    for (auto& item : array->items()) textual = textual || item.isString() || item.isObject();
    return textual && array->join("").find("{self}") != std::string::npos;
}

}  // namespace

// Built once, on first use, and shared by every tween whose vars name no usable ease.
const EaseRef& Tween::defaultEase() {
    static const EaseRef ease = std::make_shared<Ease>(nullptr, nullptr, 1, 1);
    return ease;
}

Tween::Tween() {
    _plainFrames = true;
}
Tween::Cold::~Cold() = default;

// The cold part (the per-target states of a target list and the plugin instances) is allocated
// only when a tween first asks for it.
Tween::Cold& Tween::cold() {
    if (!cold_) cold_ = std::make_unique<Cold>();
    return *cold_;
}

Tween::~Tween() {
    // Only a tween the lookup no longer listed (one kept across an engine reset) can go while queued.
    if (_releaseQueued) TweenEngine::current().forget(*this);
}

void Tween::prefetchForRelease() const {
    // A tween ends long after it was initialised: the lines its completion and destruction read
    // (vars, callbacks, counts, target state) have left the caches. Ask for the whole object; the
    // completion callback and the rest of the walk run while they come.
    const char* begin = reinterpret_cast<const char*>(this);
    // One prefetch per 64 bytes from the start of the object, so every line of the Tween is asked
    // for, the last possibly only in part.
    for (std::size_t at = 0; at < sizeof(Tween); at += 64) __builtin_prefetch(begin + at);
}

// A number is truncated to a 32-bit integer and used as it is. Text must match a table name
// exactly, with "true" meaning 1 and "false" meaning 0; any other text gives 0.
int Tween::overwriteMode(const Value& value) {
    if (value.isNumber()) return platform::toInt32(value.asNumber());
    static const std::pair<const char*, int> table[] = {
        {"none", 0},       {"all", 1},         {"auto", 2}, {"concurrent", 3},
        {"allOnStart", 4}, {"preexisting", 5}, {"true", 1}, {"false", 0}};
    std::string text = value.toString();
    for (auto& [name, mode] : table)
        if (text == name) return mode;
    return 0;
}

namespace {
// The session's default overwrite mode, with the mode its text was last found to name: most tweens
// name no overwrite mode of their own, so the text is parsed again only when it changes.
struct OverwriteDefault {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Engine;
    std::string text = "auto";
    std::string parsed;
    int mode = 0;
    // Stays false until the first parse, so a first call parses even when text was set to the
    // empty string that parsed starts with.
    bool known = false;
};
}  // namespace

// Returned by reference so callers change the text in place; defaultOverwriteMode notices the
// change by comparing the text with parsed.
std::string& Tween::defaultOverwrite() {
    return platform::Session::current().part<OverwriteDefault>().text;
}

int Tween::defaultOverwriteMode() {
    OverwriteDefault& d = platform::Session::current().part<OverwriteDefault>();
    // Parsed again only on a first call or after the text changes: "auto" parses to 2 once, and
    // later calls return 2 until the text changes.
    if (!d.known || d.parsed != d.text) {
        d.mode = overwriteMode(Value(d.text));
        d.parsed = d.text;
        d.known = true;
    }
    return d.mode;
}

bool Tween::_onPluginEvent(const std::string& type, Tween& tween) {
    return TweenPlugin::_onTweenEvent(type, tween);
}

TweenRef Tween::to(const ObjectRef& target, double duration, const ObjectRef& vars) {
    return makeTween<Tween>(target, duration, vars);
}

TweenRef Tween::from(const ObjectRef& target, double duration, const ObjectRef& vars) {
    ObjectRef v = _prepVars(vars ? vars : platform::make<Object>(), true);
    // runBackwards makes _init swap each record, so the tween plays from the vars values to the
    // target's current ones. _prepVars also asks for an immediate render unless vars already name
    // immediateRender.
    v->set("runBackwards", true);
    return makeTween<Tween>(target, duration, v);
}

TweenRef Tween::fromTo(const ObjectRef& target, double duration, const ObjectRef& fromVars,
                       const ObjectRef& toVars) {
    ObjectRef to = _prepVars(toVars ? toVars : platform::make<Object>(), true);
    ObjectRef from = _prepVars(fromVars ? fromVars : platform::make<Object>());
    // The from vars become the startAt of the to vars, so _init makes a zero-length tween from
    // them before building its own records.
    to->set("startAt", from);
    // An immediateRender of exactly false on either side turns immediate rendering off; otherwise
    // it is set true.
    bool noImmediate = from->get("immediateRender").strictEquals(Value(false)) ||
                       to->get("immediateRender").strictEquals(Value(false));
    to->set("immediateRender", !noImmediate);
    return makeTween<Tween>(target, duration, to);
}

TweenRef Tween::set(const ObjectRef& target, const ObjectRef& vars) {
    // Zero duration: unless a delay is given or immediateRender is loosely false, constructTween
    // renders it at once, applying the values immediately.
    return makeTween<Tween>(target, 0, vars);
}

TweenRef Tween::delayedCall(double delay, const platform::FunctionRef& callback,
                            const platform::ArrayRef& params, bool useFrames) {
    Value p = params ? Value(params) : Value(nullptr);
    // The callback is also the target, so _init never disables this tween for having no records.
    // It fires on completion in either direction, never renders at construction, and overwrite 0
    // leaves other tweens of the function alone.
    return makeTween<Tween>(callback, 0,
                            makeVars({{"delay", delay},
                                      {"onComplete", Value(callback)},
                                      {"onCompleteParams", p},
                                      {"onReverseComplete", Value(callback)},
                                      {"onReverseCompleteParams", p},
                                      {"immediateRender", false},
                                      {"useFrames", useFrames},
                                      {"overwrite", 0}}));
}

ObjectRef Tween::_prepVars(ObjectRef vars, bool immediateRender) {
    // A wrapper marked _isQxVars is replaced by the object under its "vars" key, when that value
    // is an object.
    if (vars->get("_isQxVars").looseEquals(Value(true)))
        if (auto inner = vars->get("vars").asObject()) vars = inner;
    // Added only when absent, so an explicit immediateRender of false survives.
    if (immediateRender && !vars->has("immediateRender")) vars->set("immediateRender", true);
    return vars;
}

void Tween::constructTween(const TweenRef& self, const ObjectRef& targetIn, double duration,
                           const ObjectRef& varsIn) {
    // A null target is refused before the tween joins its root, so nothing half-built remains.
    if (!targetIn) {
        // The message includes the duration and the vars' "data" value.
        Value d = varsIn ? varsIn->get("data") : Value();
        throw TweenError("Cannot tween a null object. Duration: " + platform::numberToString(duration) +
                         ", data: " + d.toString());
    }
    TweenEngine& engine = TweenEngine::current();
    construct(self, duration, varsIn, engine);
    engine.ensureGarbageHandler();
    ratio = 0;
    target = targetIn;
    _ease = defaultEase();
    const VarsView& v = varsView();
    const Value* ow = v.find(VarKey::overwrite);
    // An overwrite value in vars wins; otherwise the session default applies, whose text starts as
    // "auto" (mode 2).
    _overwrite = ow ? overwriteMode(*ow) : defaultOverwriteMode();

    // Each item of a target list gets its own state, registration and lookup. An item that is not
    // an object gets a null target, which _initProps skips.
    if (isTargetList(target)) {
        hasTargets_ = true;
        auto& items = std::static_pointer_cast<platform::Array>(target)->items();
        auto& multi = cold().multi;
        multi.resize(items.size());
        for (std::size_t i = items.size(); i-- > 0;) {
            TargetState& st = multi[i];
            st.target = items[i].isObject() ? items[i].asObject() : nullptr;
            st.siblings = &_register(st.target, self, false);
            // Mode 1 overwrites at construction, for every target. Modes above 1 wait until
            // _initProps knows which properties this tween sets.
            if (_overwrite == 1) _applyOverwrite(st.target, *this, nullptr, 1, *st.siblings);
        }
    } else {
        TargetState& st = single_;
        st.target = target;
        st.siblings = &_register(target, self, false);
        if (_overwrite == 1) _applyOverwrite(target, *this, nullptr, 1, *st.siblings);
    }

    bool immediate = varsView().isTrue(VarKey::immediateRender);
    const Value* ir = varsView().find(VarKey::immediateRender);
    bool notFalse = !(ir && ir->looseEquals(Value(false)));
    // Renders at once when immediateRender is truthy, or when duration and delay are both zero and
    // immediateRender is not loosely false. Rendering at -_delay with force puts the tween at its
    // start, e.g. render(0) for a zero-length tween without delay.
    if (immediate || (duration == 0 && _delay == 0 && notFalse)) render(-_delay, false, true);
}

// Searches the target states from the last; returns null when t is not one of this tween's
// targets.
Tween::TargetState* Tween::stateOf(const Object* t) {
    auto states = targetStates();
    for (std::size_t i = states.size(); i-- > 0;)
        if (states[i].target.get() == t) return &states[i];
    return nullptr;
}

bool Tween::othersLive(const TargetState& state) const {
    // Disabled tweens leave the list by the end of their frame, so this seldom reads more than the
    // list itself: a completed predecessor has gone before its follower's first render.
    for (const auto& t : state.siblings->tweens)
        if (t.get() != this && !t->_gc) return true;
    return false;
}

// A target list keeps one flag for all its states; a single target counts as overwritten once its
// own set exists.
bool Tween::overwrittenPropsSet() const {
    if (hasTargets_) return overwrittenArraySet_;
    return single_.overwrittenProps != nullptr;
}

void Tween::_init() {
    const VarsView& v = varsView();
    // op, a truthy immediateRender, decides below whether _init stops early and leaves the tween
    // uninitialised for this render.
    bool op = v[VarKey::immediateRender].toBoolean();
    const Value& startAt = v[VarKey::startAt];
    if (startAt.isObject()) {
        // A startAt tween from an earlier _init is first rendered at -1 with events suppressed
        // before it is replaced.
        if (_startAt) _startAt->render(-1, true, false);
        ObjectRef startVars = startAt.asObject();
        // Forced to overwrite nothing and to render at once, so its values are applied as soon as
        // it is made.
        startVars->set("overwrite", 0);
        startVars->set("immediateRender", true);
        _startAt = makeTween<Tween>(target, 0, startVars);
        // With immediate rendering, a tween already past 0 drops startAt. One still at 0 with a
        // nonzero duration returns before _initted is set, so initOnRender reports failure, this
        // render writes nothing, and a later render runs _init again.
        if (op) {
            if (_time > 0)
                _startAt = nullptr;
            else if (_duration != 0)
                return;
        }
    } else if (v.isTrue(VarKey::runBackwards) && _duration != 0) {
        if (_startAt) {
            _startAt->render(-1, true, false);
            _startAt = nullptr;
        } else {
            // Only the keys VarsView does not reserve are copied, so the startAt tween carries the
            // property end values and no callbacks.
            auto copy = platform::make<Object>();
            for (auto& slot : vars->dynamicSlots())
                if (VarsView::reservedKey(slot->name) == VarKey::count) copy->set(slot->name, slot->value);
            copy->set("overwrite", 0);
            copy->set("data", "isFromStart");
            _startAt = to(target, 0, copy);
            // Without immediate rendering, the new startAt goes back to its start at once. With
            // it, a tween at time 0 stops here, as in the startAt case above.
            if (!op)
                _startAt->render(-1, true, false);
            else if (_time == 0)
                return;
        }
    }
    // The nested constructions above may have changed vars.
    const VarsView& view = varsView();
    const Value& easeValue = view[VarKey::ease];
    const Value& easeParams = view[VarKey::easeParams];
    // An Ease object is configured by an easeParams array if one is given, and a plain function is
    // wrapped with its parameters. Anything else falls back to the default ease.
    if (auto e = easeValue.as<Ease>()) {
        auto p = easeParams.asArray();
        _ease = p ? e->config(platform::Args(p->items().data(), p->items().size())) : e;
    } else if (auto fn = easeValue.asFunction()) {
        auto p = easeParams.asArray();
        _ease = std::make_shared<Ease>(fn, p ? &p->items() : nullptr);
    } else {
        _ease = defaultEase();
    }
    // Copied so renderFull can use Ease::powerRatio without going through the ease object whenever
    // the type is nonzero.
    _easeType = static_cast<signed char>(_ease->_type);
    _easePower = static_cast<signed char>(_ease->_power);
    _firstPT = nullptr;
    _fieldWrites = 0;
    bool initPlugins = false;
    auto states = targetStates();
    // Targets are handled in reverse order, and a target list's lookups are emptied first because
    // each state is rebuilt.
    for (std::size_t i = states.size(); i-- > 0;) {
        if (hasTargets_) states[i].propLookup.clear();
        if (_initProps(states[i])) initPlugins = true;
    }
    // Sent once, after the records of every target exist.
    if (initPlugins) _onPluginEvent("_onInitAllProps", *this);
    // A tween whose properties were overwritten and that has no records left is disabled, unless
    // its target is a function, as in delayedCall.
    if (overwrittenPropsSet() && !_firstPT && target->builtinKind() != Object::BuiltinKind::Function)
        _enabled(false, false);
    if (varsView().isTrue(VarKey::runBackwards)) {
        // Each record is flipped: s 0, c 100 becomes s 100, c -100, so ratio 0 writes the vars
        // value and ratio 1 writes the starting one.
        for (PropTween* pt = _firstPT; pt; pt = pt->_next) {
            pt->s += pt->c;
            pt->c = -pt->c;
        }
    }
    setOnUpdate(varsView()[VarKey::onUpdate].asFunction());
    // Runs after the flip, so the compact copy holds the final s and c.
    copyFieldWrites();
    _initted = true;
}

// The copy is all or nothing: it is filled only when every record from the head is a Field record
// and there are at most kFieldWrites of them. Three field records give 3; two fields followed by a
// plugin record give 0.
void Tween::copyFieldWrites() {
    _fieldWrites = 0;
    std::size_t n = 0;
    for (const PropTween* pt = _firstPT; pt; pt = pt->_next) {
        if (pt->kind != PropTween::Kind::Field || n == kFieldWrites) return;
        _fields[n++] = {pt->field, pt->s, pt->c};
    }
    _fieldWrites = static_cast<unsigned char>(n);
}

// Builds the records for one target from the vars keys that are not reserved, and returns whether
// any plugin asked for the _onInitAllProps event. Overwriting found afterwards rebuilds the
// records by calling this method again.
bool Tween::_initProps(TargetState& state) {
    Object* t = state.target.get();
    if (!t) return false;
    bool initPlugins = false;
    auto& plugins = TweenPlugin::registry();
    // Keys of vars are distinct: while only they fill an empty lookup, a name is added without
    // looking for it first (a plugin's names may repeat a key, and so may a second pass).
    bool namesNew = state.propLookup.empty();
    // Index-based: a plugin or a {self} swap may add keys to vars while we walk it.
    for (std::size_t i = 0; i < vars->dynamicSlots().size(); ++i) {
        platform::DynamicSlot& slot = *vars->dynamicSlots()[i];
        const std::string& p = slot.name;
        // A reserved key makes no record; only an array value naming "{self}" is rewritten.
        if (VarsView::reservedKey(p) != VarKey::count) {
            if (needsSelfSwap(slot.value)) slot.value = Value(_swapSelfInParams(*slot.value.asArray()));
            continue;
        }
        if (!plugins.empty()) {
            auto found = plugins.find(p);
            if (found != plugins.end()) {
                // A new plugin instance for every key and every target.
                std::unique_ptr<TweenPlugin> plugin = found->second.create();
                Value value = slot.value;  // the plugin may touch vars
                // A plugin that refuses the value leaves the key to be bound as a plain property
                // below.
                if (plugin->_onInitTween(state.target, value, *this)) {
                    PropTween& pt = records_.acquire();
                    pt.bindPlugin(*plugin, p, plugin->_priority);
                    // Records are linked at the head, so the list runs from the newest record to
                    // the oldest.
                    pt.linkBefore(_firstPT);
                    _firstPT = &pt;
                    auto& names = plugin->_overwriteProps;
                    // Every overwrite name of the plugin points at its record. Names may repeat
                    // keys, so from here on names are set rather than added.
                    for (std::size_t k = names.size(); k-- > 0;) state.propLookup.set(names[k], &pt);
                    namesNew = false;
                    if (plugin->_priority != 0 || plugin->hasEvent(PluginEvent::InitAllProps))
                        initPlugins = true;
                    if (plugin->hasEvent(PluginEvent::Disable) || plugin->hasEvent(PluginEvent::Enable))
                        _notifyPluginsOfEnabled = true;
                    // Kept in the cold part until invalidate clears it.
                    cold().plugins.push_back(std::move(plugin));
                    continue;
                }
            }
        }
        PropTween& pt = records_.acquire();
        double start = 0;
        // The end value is read before binding (a getter it calls may change vars); a number,
        // the usual case, without copying the value.
        const bool endIsNumber = slot.value.isNumber();
        const double end = endIsNumber ? slot.value.asNumber() : 0;
        Value value = endIsNumber ? Value() : slot.value;
        std::shared_ptr<void> held;
        // bindProperty reads the current value into start; anything it hands back in held is kept
        // by records_.
        if (!pt.bindProperty(*t, p, start, held)) continue;  // a method that is not a published setter
        if (held) records_.keep(std::move(held));
        pt.s = start;
        // The change from start: an end of 50 from a start of 20 gives 30, and values that are not
        // numbers go through changeTowards.
        pt.c = endIsNumber ? end - start : changeTowards(value, start);
        pt.linkBefore(_firstPT);
        _firstPT = &pt;
        if (namesNew)
            state.propLookup.add(pt.n(), &pt);  // (the record's copy of the name)
        else
            state.propLookup.set(p, &pt);
    }
    // When _kill returns true for the overwritten names, this target's records are built again.
    if (state.overwrittenProps && _kill(state.overwrittenProps.get(), state.target)) return _initProps(state);
    // Modes above 1 check only when this tween has records and another live tween shares the
    // target. If _applyOverwrite returns true, the names in a copy of the lookup are killed and
    // the records rebuilt.
    if (_overwrite > 1 && _firstPT && state.siblings && othersLive(state) &&
        _applyOverwrite(state.target, *this, &state.propLookup, _overwrite, *state.siblings)) {
        PropLookup props = state.propLookup;
        _kill(&props, state.target);
        return _initProps(state);
    }
    return initPlugins;
}

void Tween::renderStartAt(double time, bool suppressEvents, bool force) {
    // Held in a local reference, so the startAt tween stays alive through its render even if that
    // render drops _startAt.
    if (TweenRef s = _startAt) s->render(time, suppressEvents, force);
}

// At or past the end, a forward tween completes with onComplete; a reversed one only settles its
// zero-length case here.
void Tween::renderEndRegion(double time, bool suppressEvents, RenderPass& pass) {
    if (!_reversed) {
        pass.isComplete = true;
        pass.raises = true;
        pass.callback = VarKey::onComplete;
    }
    if (_duration == 0) {
        // A zero-length tween is forced when it lands on 0 or was before its start, unless its raw
        // time did not change. Coming from a raw time above _tinyNum, it raises onReverseComplete
        // instead.
        if ((time == 0 || _rawPrevTime < 0 || _rawPrevTime == _tinyNum) && _rawPrevTime != time) {
            pass.force = true;
            if (_rawPrevTime > _tinyNum) {
                pass.raises = true;
                pass.callback = VarKey::onReverseComplete;
            }
        }
        // At time 0 with suppressed events, _tinyNum is stored, so a later unsuppressed render at
        // 0 still sees a change and fires onComplete.
        _rawPrevTime = pass.rawPrevTime = (!suppressEvents || time != 0) ? time : _tinyNum;
        pass.rawSet = true;
    }
}

void Tween::renderStartRegion(double time, double prevTotal, RenderPass& pass) {
    _totalTime = _time = 0;
    ratio = _ease->_calcEnd ? _ease->getRatio(0) : 0;
    // Coming back from a nonzero time, or a zero-length tween coming back from past its start,
    // raises onReverseComplete; the tween completes only when reversed.
    if (prevTotal != 0 || (_duration == 0 && _rawPrevTime > _tinyNum)) {
        pass.raises = true;
        pass.callback = VarKey::onReverseComplete;
        pass.isComplete = _reversed;
    }
    // Before the start the tween goes inactive; a zero-length one is forced when its raw time was
    // at or after 0.
    if (time < 0) {
        _active = false;
        if (_duration == 0) {
            if (_rawPrevTime >= 0) pass.force = true;
            _rawPrevTime = pass.rawPrevTime = time;
            pass.rawSet = true;
        }
    } else if (!_initted) {
        // Forced so the first render at 0 initialises, even though _time has not moved from 0.
        pass.force = true;
    }
}

bool Tween::initOnRender(const RenderPass& pass) {
    _init();
    // _init may stop early or disable the tween; either way the render ends here.
    if (!_initted || _gc) return false;
    // The ratio is computed again because _init has just chosen the ease. A completing render
    // takes the eased end at 0 or at 1.
    if (_time != 0 && !pass.isComplete)
        ratio = _ease->getRatio(_time / _duration);
    else if (pass.isComplete && _ease->_calcEnd)
        ratio = _ease->getRatio(_time == 0 ? 0 : 1);
    return true;
}

void Tween::startOnRender(double time, bool suppressEvents, RenderPass& pass) {
    if (_startAt) {
        // startAt renders at non-negative times; before the start, it only makes the end of the
        // render run.
        if (time >= 0)
            renderStartAt(time, suppressEvents, pass.force);
        else if (!pass.raises)
            pass.raises = true;  // no callback, but the end of the render runs (and the listener event)
    }
    // onStart fires when the total time has left 0, or for any zero-length tween, unless events
    // are suppressed.
    if ((_totalTime != 0 || _duration == 0) && !suppressEvents) {
        callVarsCallback(VarKey::onStart);
        onTweenEvent(TweenEventKind::Start);
    }
}

void Tween::finishRender(double time, bool suppressEvents, const RenderPass& pass, bool updateListener,
                         bool forceStartAt) {
    // Nothing more happens unless this pass raises something and the tween is not disabled.
    if (!pass.raises || _gc) return;
    // Before the start, a tween without update handling renders startAt here; with onUpdate,
    // renderFull does so before the update.
    if (time < 0 && _startAt && !_onUpdate && !updateListener && _startTime != 0)
        renderStartAt(time, suppressEvents, forceStartAt || pass.force);
    if (pass.isComplete) {
        const bool leaves = _timeline && _timeline->autoRemoveChildren;
        // The tween leaves its timeline and is released soon: ask for what that reads.
        if (leaves) prefetchForRelease();
        // The callback's lines (vars, its slot) are cold by now: they load while the tween leaves.
        if (!suppressEvents) varsView_.prefetch(*vars, pass.callback);
        // Leaves only when the timeline removes finished children; a completed tween goes inactive
        // either way.
        if (leaves) _enabled(false, false);
        _active = false;
    }
    if (!suppressEvents) {
        callVarsCallback(pass.callback);
        onTweenEvent(pass.callback == VarKey::onComplete ? TweenEventKind::Complete
                                                         : TweenEventKind::ReverseComplete);
    }
    // The _tinyNum marker from an earlier suppressed render is cleared to 0, unless this pass
    // stored it itself.
    if (_duration == 0 && _rawPrevTime == _tinyNum && (!pass.rawSet || pass.rawPrevTime != _tinyNum))
        _rawPrevTime = 0;
}

void Tween::render(double time, bool suppressEvents, bool force) {
    // Unless forced, renderRunningFrame may handle the render; when it returns true, the full
    // render is skipped.
    if (!force && renderRunningFrame(*this, time)) return;
    renderFull(time, suppressEvents, force);
}

void Tween::renderFull(double time, bool suppressEvents, bool force) {
    const double prevTime = _time;
    RenderPass pass;
    pass.force = force;
    // Regions by time, e.g. for duration 2: time 2.5 clamps to the end (ratio at 1), time 1 gives
    // the ease at 0.5, and anything below 1e-7 is the start.
    if (time >= _duration) {
        _totalTime = _time = _duration;
        ratio = _ease->_calcEnd ? _ease->getRatio(1) : 1;
        renderEndRegion(time, suppressEvents, pass);
    } else if (time < 1e-7) {
        renderStartRegion(time, prevTime, pass);
    } else {
        _totalTime = _time = time;
        // A nonzero _easeType uses Ease::powerRatio directly; otherwise the ease object computes
        // the ratio.
        ratio = _easeType ? Ease::powerRatio(_easeType, _easePower, time / _duration)
                          : _ease->getRatio(time / _duration);
    }

    // With no movement and no force, nothing is written and no callback runs.
    if (_time == prevTime && !pass.force) return;
    if (!_initted && !initOnRender(pass)) return;
    // A tween that moves at a non-negative time becomes active, unless it is paused.
    if (!_active && !_paused && _time != prevTime && time >= 0) _active = true;
    // Leaving time 0 runs startAt and onStart.
    if (prevTime == 0) startOnRender(time, suppressEvents, pass);
    writeProperties(*this, ratio);

    if (_hasOnUpdate) {
        if (time < 0 && _startAt && _startTime != 0) renderStartAt(time, suppressEvents, pass.force);
        // onUpdate fires only when time moved or the tween completed.
        if (!suppressEvents && (_time != prevTime || pass.isComplete))
            callWithParams(_onUpdate, VarKey::onUpdate);
    }
    finishRender(time, suppressEvents, pass, false, false);
}

void Tween::callVarsCallback(VarKey key) {
    // VarKey::count stands for no callback.
    if (key == VarKey::count) return;
    if (const Value* callback = varsView().find(key))
        if (platform::FunctionRef fn = callback->asFunction()) callWithParams(std::move(fn), key);
}

const Value* Tween::paramsOf(VarKey key) {
    // The params key that goes with a callback key, or none when paramsKey gives VarKey::count.
    const VarKey params = VarsView::paramsKey(key);
    return params == VarKey::count ? nullptr : varsView().find(params);
}

void Tween::callWithParams(platform::FunctionRef fn, VarKey key) {
    // The arguments are copied too: the callback may change vars or its parameter array.
    std::vector<Value> args;
    // Without a parameter array, the callback is called with no arguments.
    if (const Value* params = paramsOf(key))
        if (platform::ArrayRef array = params->asArray()) args = array->items();
    platform::callGameCode(
        [&] {
            return std::string(VarsView::name(key)) + " callback of a tween of " +
                   platform::traceLabel(target.get());
        },
        [&] { fn->call(platform::Args(args.data(), args.size())); });
}

void Tween::dropSelfReferences() {
    // Runs only when _selfInParams is set: array items in vars that refer to this tween are turned
    // back into the text "{self}".
    if (!vars || !_selfInParams) return;
    for (auto& slot : vars->dynamicSlots())
        if (auto array = slot->value.asArray())
            for (auto& item : array->items())
                if (item.isObject() && item.asObject().get() == this) item = Value("{self}");
}

Animation& Tween::invalidate() {
    // Drops the records, lookups, startAt and plugins and clears _initted, so the next render runs
    // _init again from the target's values at that time. Plugins that asked for it are sent
    // _onDisable first.
    if (_notifyPluginsOfEnabled) _onPluginEvent("_onDisable", *this);
    _firstPT = nullptr;
    _fieldWrites = 0;
    for (auto& st : targetStates()) {
        st.overwrittenProps.reset();
        st.propLookup.clear();
    }
    overwrittenArraySet_ = false;
    setOnUpdate(nullptr);
    _startAt = nullptr;
    _notifyPluginsOfEnabled = _active = _initted = false;
    records_.clear();
    if (cold_) cold_->plugins.clear();
    return *this;
}

}  // namespace tween
