#pragma once
// The timed item every animation is: a start time on its parent timeline, a duration, a delay, a
// speed factor, paused and reversed states and a place in the parent's child list. Accessors are
// getter-setter pairs: the reading form takes no argument, the setting form returns the animation
// so that calls chain.
//
// The fields are public because the timelines, the tween lookup and the plugins work on them
// directly (they are one engine); game code uses the methods.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "platform/display/Shape.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Array.h"
#include "tween/VarsView.h"

namespace tween {

class SimpleTimeline;
class TweenEngine;
class PropLookup;
struct PropTween;
class Animation;
using AnimationRef = std::shared_ptr<Animation>;

class Animation : public platform::EventDispatcher {
public:
    static constexpr const char* version = "12.1.1";
    static constexpr double _tinyNum = 1e-10;
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    Animation() = default;
    ~Animation() override;
    std::string className() const override { return "Animation"; }

    // Commands.
    Animation& play(std::optional<platform::Value> from = std::nullopt, bool suppressEvents = true);
    Animation& pause(std::optional<platform::Value> atTime = std::nullopt, bool suppressEvents = true);
    Animation& resume(std::optional<platform::Value> from = std::nullopt, bool suppressEvents = true);
    Animation& seek(const platform::Value& position, bool suppressEvents = true);
    Animation& restart(bool includeDelay = false, bool suppressEvents = true);
    Animation& reverse(std::optional<platform::Value> from = std::nullopt, bool suppressEvents = true);

    virtual void render(double time, bool suppressEvents = false, bool force = false);
    virtual Animation& invalidate() { return *this; }
    bool isActive() const;
    virtual bool _enabled(bool enabled, bool ignoreTimeline = false);
    // Disables the animation (tweens kill only the named properties when given some).
    virtual bool _kill(const PropLookup* vars = nullptr, const platform::ObjectRef& target = nullptr);
    Animation& kill(const PropLookup* vars = nullptr, const platform::ObjectRef& target = nullptr);
    Animation& _uncache(bool includeSelf);
    platform::ArrayRef _swapSelfInParams(const platform::Array& params);
    // Reading form: the stored callback; a type not starting with "on" answers the animation itself,
    // as every other form does.
    platform::Value eventCallback(const std::string& type);
    Animation* eventCallback(const std::string& type, const platform::Value& callback,
                             const platform::Value& params = platform::Value(nullptr));

    // Getter-setters.
    double delay() const { return _delay; }
    Animation& delay(double value);
    virtual double duration();
    virtual Animation& duration(double value);
    virtual double totalDuration();
    virtual Animation& totalDuration(double value);
    virtual double time() const { return _time; }
    virtual Animation& time(double value, bool suppressEvents = false);
    double totalTime() const { return _totalTime; }
    Animation& totalTime(double value, bool suppressEvents = false, bool uncapped = false);
    virtual double progress();
    virtual Animation& progress(double value, bool suppressEvents = false);
    virtual double totalProgress();
    virtual Animation& totalProgress(double value, bool suppressEvents = false);
    double startTime() const { return _startTime; }
    Animation& startTime(double value);
    double timeScale() const { return _timeScale; }
    Animation& timeScale(double value);
    bool reversed() const { return _reversed; }
    Animation& reversed(bool value);
    bool paused() const { return _paused; }
    Animation& paused(bool value);

    // The per-frame root update (the ticker's enter-frame handler).
    static void _updateRoot();
    // The private shape whose enter-frame event drives every animation.
    static const platform::ShapeRef& ticker();

    template <class T>
    std::shared_ptr<T> selfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // --- engine state ---
    // What a frame's walk reads and writes for a running tween fills exactly two cache lines:
    // the render state (with the ratio and inline ease of tweens), then the compact field writes,
    // so the walk over many tweens touches two lines of each besides its targets. The render state
    // starts 112 bytes into the object (right after the dispatcher); tweens are made in 64-byte
    // aligned blocks whose 16-byte reference counts come first (makeTween), which puts it on a line
    // boundary and lets the counts share a line with the object's header instead of one of their own.
    double _startTime = 0;
    double _timeScale = 1;
    double _time = 0;
    double _totalTime = 0;
    double _duration = 0;
    double ratio = 0;  // tweens: eased progress of the last render
    bool _active : 1 = false;
    bool _paused : 1 = false;
    bool _reversed : 1 = false;
    bool _gc : 1 = false;
    bool _initted : 1 = false;
    bool _dirty : 1 = false;
    bool _hasOnUpdate : 1 = false;   // mirrors _onUpdate
    bool _plainFrames : 1 = false;   // the class renders running frames the common way (Tween)
    signed char _easeType = 0;       // tweens: copy of the ease's type (0: ask the ease)
    signed char _easePower = 0;      // tweens: copy of the ease's power
    unsigned char _fieldWrites = 0;  // tweens: entries of _fields in use (0: write through the records)

    // Right after the render state: the writes of a tween whose few records all store plain
    // fields, so a running frame reads 24 bytes per property instead of a record's line.
    struct FieldWrite {
        double* field;
        double s;
        double c;
    };
    static constexpr std::size_t kFieldWrites = 3;
    std::array<FieldWrite, kFieldWrites> _fields;
    PropTween* _firstPT = nullptr;  // tweens: head of the property records (read when not compact)

    AnimationRef _next;  // the list holds its children through `_next` (and the timeline's `_first`)
    platform::FunctionRef _onUpdate;
    void setOnUpdate(platform::FunctionRef f) {
        _hasOnUpdate = f != nullptr;
        _onUpdate = std::move(f);
    }

    double _totalDuration = 0;
    double _rawPrevTime = -1;
    double _delay = 0;
    double _pauseTime = NaN;
    Animation* _prev = nullptr;
    SimpleTimeline* _timeline = nullptr;  // parent; kept after removal so the animation can re-join
    SimpleTimeline* timeline = nullptr;   // current parent; null while removed
    std::uint32_t _walkIndex = 0;         // place in the parent's walk order
    bool _selfInParams = false;           // some callback parameters hold the animation itself

    platform::Value data;
    // `vars` and its view share a line (callbacks and the first renders read both).
    platform::ObjectRef vars;

    // The reserved keys of `vars`; valid until the next change of `vars`' keys.
    VarsView varsView() { return varsView_.of(*vars); }

protected:
    CachedVarsView varsView_;
    // The construction steps (run once the animation is owned by `self`, its shared pointer).
    void construct(const AnimationRef& self, double duration, const platform::ObjectRef& vars,
                   TweenEngine& engine);
    friend class TweenEngine;
};

}  // namespace tween
