#pragma once
// The tween: moves named numeric properties of a target (or of each target of an array) from
// their values when the tween starts to the values in `vars`, over a duration, shaped by an ease,
// after a delay, with start, update and completion callbacks. Made by the class operation `to`;
// it joins the root timeline at once, initialises at its first render after its start and leaves
// the root when it completes or is killed.

#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/value/RecyclingAllocator.h"
#include "tween/Animation.h"
#include "tween/Ease.h"
#include "tween/PropLookup.h"
#include "tween/PropTweenPool.h"
#include "tween/Vars.h"

namespace tween {

class Tween;
class TweenPlugin;
struct TweenList;
struct TweenPluginEvents;
using TweenRef = std::shared_ptr<Tween>;

class Tween : public Animation {
public:
    // Next to the vars view of Animation: the renders that start and end a tween read these with it.
    EaseRef _ease;
    TweenRef _startAt;

protected:
    PropTweenPool records_;

public:
    static constexpr const char* version = "12.1.3";
    // The overwrite mode of tweens that name none, for the session ("auto" when a session starts).
    static std::string& defaultOverwrite();
    // The ease of tweens without one: quadratic ease-out.
    static const EaseRef& defaultEase();

    // Class operations; every one returns the new tween.
    static TweenRef to(const platform::ObjectRef& target, double duration, const platform::ObjectRef& vars);
    static TweenRef to(const platform::ObjectRef& target, double duration,
                       std::initializer_list<VarsEntry> vars) {
        return to(target, duration, makeVars(vars));
    }
    static TweenRef from(const platform::ObjectRef& target, double duration, const platform::ObjectRef& vars);
    static TweenRef fromTo(const platform::ObjectRef& target, double duration,
                           const platform::ObjectRef& fromVars, const platform::ObjectRef& toVars);
    static TweenRef set(const platform::ObjectRef& target, const platform::ObjectRef& vars);
    static TweenRef delayedCall(double delay, const platform::FunctionRef& callback,
                                const platform::ArrayRef& params = nullptr, bool useFrames = false);
    static platform::ObjectRef _prepVars(platform::ObjectRef vars, bool immediateRender = false);

    // Lookup, overwriting and killing.
    static TweenList& _register(const platform::ObjectRef& target, const TweenRef& tween = nullptr,
                                bool scrub = false);
    static bool _applyOverwrite(const platform::ObjectRef& target, Tween& tween, const PropLookup* props,
                                int mode, TweenList& siblings);
    static double _checkOverlap(Animation& tween, double reference, bool zeroDur);
    static void killTweensOf(const platform::ObjectRef& target, bool onlyActive = false,
                             const platform::ObjectRef& vars = nullptr);
    static void killTweensOf(const platform::ObjectRef& target, const platform::ObjectRef& vars) {
        killTweensOf(target, false, vars);
    }
    static void killDelayedCallsTo(const platform::FunctionRef& func) { killTweensOf(func, false, nullptr); }
    static std::vector<TweenRef> getTweensOf(const platform::ObjectRef& target, bool onlyActive = false);
    static void _dumpGarbage();
    // A list whose first element is of object kind (an object, an array or null) is a target list.
    static bool isTargetList(const platform::ObjectRef& target);
    // The mode number of an overwrite value (number, or text such as "auto" and "none").
    static int overwriteMode(const platform::Value& value);
    // The mode of `defaultOverwrite`.
    static int defaultOverwriteMode();

    Tween();
    ~Tween() override;
    std::string className() const override { return "Tween"; }

    void render(double time, bool suppressEvents = false, bool force = false) override;
    Animation& invalidate() override;
    bool _enabled(bool enabled, bool ignoreTimeline = false) override;
    bool _kill(const PropLookup* vars = nullptr, const platform::ObjectRef& target = nullptr) override;

    // --- engine state ---
    platform::ObjectRef target;
    int _overwrite = 2;
    bool _notifyPluginsOfEnabled = false;

    // Per target: its property lookup, its list in the tween lookup and the properties other
    // tweens took over before this one initialised. One entry for a single target.
    struct TargetState {
        platform::ObjectRef target;
        // (Beside the target: starting, finishing and releasing a tween read these with it.)
        TweenList* siblings = nullptr;
        std::unique_ptr<PropLookup> overwrittenProps;
        PropLookup propLookup;
    };
    bool hasTargets() const { return hasTargets_; }
    std::span<TargetState> targetStates() {
        return hasTargets_ ? std::span<TargetState>(cold_->multi) : std::span<TargetState>(&single_, 1);
    }
    PropLookup& propLookup() { return targetStates().front().propLookup; }
    // True when `_overwrittenProps` is set (for a target list: once any entry was made).
    bool overwrittenPropsSet() const;
    // Unlinks a record from the tween's list.
    void unlinkRecord(PropTween* record);
    // Copies the records into the compact field writes when they all store plain fields; called
    // once the records are final (a later change of the records drops the copy).
    void copyFieldWrites();
    PropTweenPool& records() { return records_; }
    // Puts "{self}" back where callback parameters held the tween itself, so that a tween the
    // engine lets go of is not kept alive by its own vars.
    void dropSelfReferences();

    // Queued for release from the lookup (TweenEngine::disabled).
    bool _releaseQueued = false;
    // True when a tween other than this one, not disabled, is listed for the target of `state`.
    bool othersLive(const TargetState& state) const;

    // Raises a plugin event ("_onInitAllProps", "_onEnable", "_onDisable") to the plugins of a tween.
    static bool _onPluginEvent(const std::string& type, Tween& tween);

protected:
    // Construction steps 2 to 7 (after the base construction); `self` owns this tween.
    virtual void constructTween(const TweenRef& self, const platform::ObjectRef& target, double duration,
                                const platform::ObjectRef& vars);
    void _init();
    bool _initProps(TargetState& state);
    // Calls the callback vars[key] with the elements of its "...Params" array; a callback that
    // throws is traced and does not stop the frame's walk of the other tweens.
    void callVarsCallback(VarKey key);
    // Asks for the whole tween: a tween that completes reads (and its release then destroys)
    // lines not touched since its first render, which have left the caches by then.
    void prefetchForRelease() const;
    // (The function is held for the call: the callback may change vars or the tween's own copy.)
    void callWithParams(platform::FunctionRef fn, VarKey key);
    const platform::Value* paramsOf(VarKey key);
    void renderStartAt(double time, bool suppressEvents, bool force);
    // Every case of a render other than the common frame of a running tween.
    [[gnu::noinline]] void renderFull(double time, bool suppressEvents, bool force);

    // The pieces of a render shared with TweenPlus.
    struct RenderPass {
        bool force = false;
        bool isComplete = false;
        bool raises = false;              // this render ends with `callback` (and the listener event)
        VarKey callback = VarKey::count;  // the vars callback it raises (count: none, a placeholder)
        bool rawSet = false;              // this render set the raw time (zero-length tweens)
        double rawPrevTime = 0;
    };
    enum class TweenEventKind { Start, Complete, ReverseComplete };
    // At or past the end: completion and the zero-length bookkeeping (time and ratio set by the caller).
    void renderEndRegion(double time, bool suppressEvents, RenderPass& pass);
    // Before the start (prevTotal: the total time of the previous render).
    void renderStartRegion(double time, double prevTotal, RenderPass& pass);
    // First render after the start: initialises; false when the render must stop.
    bool initOnRender(const RenderPass& pass);
    // The render that leaves time 0: start values tween and onStart.
    void startOnRender(double time, bool suppressEvents, RenderPass& pass);
    // Completion: leaves the timeline, then the callback (a killed tween calls none).
    void finishRender(double time, bool suppressEvents, const RenderPass& pass, bool updateListener,
                      bool forceStartAt);
    // Listener events; only TweenPlus has listeners.
    virtual void onTweenEvent(TweenEventKind) {}
    TargetState* stateOf(const platform::Object* target);

    bool hasTargets_ = false;
    bool overwrittenArraySet_ = false;
    // What few tweens have, out of line: the states of a target list, the plugins.
    struct Cold {
        std::vector<TargetState> multi;
        std::vector<std::unique_ptr<TweenPlugin>> plugins;
        ~Cold();
    };
    Cold& cold();
    std::unique_ptr<Cold> cold_;
    // (Last: a tween is built and dropped writing and reading the few lines from its records' counts
    // to the head of this lookup, not the lookup's raw entries after them.)
    TargetState single_;  // a single target

    template <class T>
    friend std::shared_ptr<T> makeTween(const platform::ObjectRef&, double, const platform::ObjectRef&);
};

// Creates a tween (or a subclass) and runs its construction, which may render it at once.
template <class T>
std::shared_ptr<T> makeTween(const platform::ObjectRef& target, double duration,
                             const platform::ObjectRef& vars) {
    TweenRef t = std::allocate_shared<T>(platform::RecyclingAllocator<T, 1, 64>());
    assert(reinterpret_cast<std::uintptr_t>(&t->_startTime) % 64 == 0);  // see Animation's render state
    t->constructTween(t, target, duration, vars);
    return std::static_pointer_cast<T>(std::move(t));
}

}  // namespace tween
