#pragma once
// A tween with repeats (`repeat`, `repeatDelay`, `yoyo`), event listeners (TweenEvent), in-place
// retargeting (`updateTo`) and getter-setters that count the repeats. Its class initialiser
// registers the engine's plugins, so any use of TweenPlus makes the plugin keys ("volume", ...)
// available to every tween.

#include <initializer_list>
#include <memory>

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
    // The class initialiser: registers the plugins (once).
    static void initClass();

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
    void constructTween(const platform::ObjectRef& target, double duration,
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
