#pragma once
// A tween with repeats (`repeat`, `repeatDelay`, `yoyo`), event listeners (TweenEvent), in-place
// retargeting (`updateTo`) and getter-setters that count the repeats. Its class initialiser
// registers the engine's plugins for the session, so any use of TweenPlus makes the plugin keys
// ("volume", ...) available to every tween of that session.

#include <initializer_list>
#include <memory>
#include <vector>

#include "tween/Tween.h"

namespace tween {

class TweenPlus;
using TweenPlusRef = std::shared_ptr<TweenPlus>;

class TweenPlus : public Tween {
public:
    static constexpr const char* version = "12.1.3";

    static TweenPlusRef to(const platform::ObjectRef& target, double duration,
                           const platform::ObjectRef& vars);
    static TweenPlusRef to(const platform::ObjectRef& target, double duration,
                           std::initializer_list<VarsEntry> vars) {
        return to(target, duration, makeVars(vars));
    }
    // The class initialiser: registers the plugins (once per session).
    static void initClass();

    // Class operations beyond `to` (TweenPlusClassOperations.cpp): creation shortcuts, staggered
    // groups, queries over the running animations and global control.
    static TweenPlusRef from(const platform::ObjectRef& target, double duration,
                             const platform::ObjectRef& vars);
    static TweenPlusRef fromTo(const platform::ObjectRef& target, double duration,
                               const platform::ObjectRef& fromVars, const platform::ObjectRef& toVars);
    static std::vector<TweenPlusRef> staggerTo(const platform::ArrayRef& targets, double duration,
                                               const platform::ObjectRef& vars, double stagger = 0,
                                               const platform::FunctionRef& onCompleteAll = nullptr,
                                               const platform::ArrayRef& onCompleteAllParams = nullptr);
    static std::vector<TweenPlusRef> staggerFrom(const platform::ArrayRef& targets, double duration,
                                                 const platform::ObjectRef& vars, double stagger = 0,
                                                 const platform::FunctionRef& onCompleteAll = nullptr,
                                                 const platform::ArrayRef& onCompleteAllParams = nullptr);
    static std::vector<TweenPlusRef> staggerFromTo(const platform::ArrayRef& targets, double duration,
                                                   const platform::ObjectRef& fromVars,
                                                   const platform::ObjectRef& toVars, double stagger = 0,
                                                   const platform::FunctionRef& onCompleteAll = nullptr,
                                                   const platform::ArrayRef& onCompleteAllParams = nullptr);
    // The older names of the three stagger operations.
    template <class... A>
    static std::vector<TweenPlusRef> allTo(A&&... a) {
        return staggerTo(std::forward<A>(a)...);
    }
    template <class... A>
    static std::vector<TweenPlusRef> allFrom(A&&... a) {
        return staggerFrom(std::forward<A>(a)...);
    }
    template <class... A>
    static std::vector<TweenPlusRef> allFromTo(A&&... a) {
        return staggerFromTo(std::forward<A>(a)...);
    }
    static TweenPlusRef delayedCall(double delay, const platform::FunctionRef& callback,
                                    const platform::ArrayRef& params = nullptr, bool useFrames = false);
    static TweenPlusRef set(const platform::ObjectRef& target, const platform::ObjectRef& vars);
    static std::vector<TweenRef> getTweensOf(const platform::ObjectRef& target, bool onlyActive = false);
    static bool isTweening(const platform::ObjectRef& target);
    // The tweens (and, when asked, the timelines) of the time root, then of the frame root.
    static std::vector<AnimationRef> getAllTweens(bool includeTimelines = false);
    static void killAll(bool complete = false, bool tweens = true, bool delayedCalls = true,
                        bool timelines = true);
    // Kills (or completes) the tweens of every descendant of a display container.
    static void killChildTweensOf(const platform::ObjectRef& parent, bool complete = false);
    static void killTweensOf(const platform::ObjectRef& target, bool onlyActive = false,
                             const platform::ObjectRef& vars = nullptr);
    static void killDelayedCallsTo(const platform::FunctionRef& function);
    static void pauseAll(bool tweens = true, bool delayedCalls = true, bool timelines = true);
    static void resumeAll(bool tweens = true, bool delayedCalls = true, bool timelines = true);
    // The time scale of both roots; setting it keeps every running animation where it is.
    static double globalTimeScale();
    static double globalTimeScale(double value);

    TweenPlus() { _plainFrames = false; }  // repeats and yoyo: every frame takes its own render
    std::string className() const override { return "TweenPlus"; }

    void render(double time, bool suppressEvents = false, bool force = false) override;
    TweenPlus& updateTo(const platform::ObjectRef& vars, bool resetDuration = false);
    Animation& invalidate() override;

    void addEventListener(const std::string& type, const platform::FunctionRef& listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);

    double progress() override { return Animation::progress(); }
    Animation& progress(double value, bool suppressEvents = false) override;
    double totalProgress() override;
    Animation& totalProgress(double value, bool suppressEvents = false) override;
    double time() const override { return _time; }
    Animation& time(double value, bool suppressEvents = false) override;
    // Reading the duration leaves a pending recomputation of the total duration (repeats) alone.
    double duration() override { return _duration; }
    using Animation::duration;
    double totalDuration() override;
    Animation& totalDuration(double value) override;
    int repeat() const { return _repeat; }
    TweenPlus& repeat(int value);
    double repeatDelay() const { return _repeatDelay; }
    TweenPlus& repeatDelay(double value);
    bool yoyo() const { return _yoyo; }
    TweenPlus& yoyo(bool value);

    int _repeat = 0;
    double _repeatDelay = 0;
    int _cycle = 0;
    bool _yoyo = false;
    bool _hasUpdateListener = false;

protected:
    static std::vector<AnimationRef> _getChildrenOf(SimpleTimeline* timeline, bool includeTimelines);
    static bool _containsChildOf(const platform::ObjectRef& parent, const platform::ObjectRef& obj);
    static void _changePause(bool pause, bool tweens = true, bool delayedCalls = false,
                             bool timelines = true);

    void constructTween(const TweenRef& self, const platform::ObjectRef& target, double duration,
                        const platform::ObjectRef& vars) override;
    bool _initDispatcher();
    void dispatchTweenEvent(const char* type);
    void onTweenEvent(TweenEventKind kind) override;
    void readRepeatVars();

    bool hasDispatcher_ = false;

    template <class T>
    friend std::shared_ptr<T> makeTween(const platform::ObjectRef&, double, const platform::ObjectRef&);
};

}  // namespace tween
