#pragma once
// Base class and registry of tween plugins. A plugin takes over one `vars` key: the tween makes a
// fresh plugin for the key, the plugin sets up its own property records, and from then on the
// tween drives it through one record whose write is the plugin's setRatio.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tween/PropLookup.h"
#include "tween/PropTweenPool.h"

namespace tween {

class Animation;
class Tween;
class TweenPlugin;

// A plugin class: its interface version and a factory of fresh instances.
struct TweenPluginClass {
    double api = 0;
    std::function<std::unique_ptr<TweenPlugin>()> create;
};

// The optional plugin event handlers a plugin class has.
enum class PluginEvent : unsigned { InitAllProps = 1, Enable = 2, Disable = 4 };

class TweenPlugin {
public:
    static constexpr const char* version = "12.0.13";
    static constexpr double API = 2;

    // props: the key, then further names the plugin owns for overwriting, separated by ",".
    explicit TweenPlugin(const std::string& props = "", int priority = 0);
    virtual ~TweenPlugin();

    // Takes the key over (true) or leaves it to the tween as a plain property (false).
    virtual bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween);
    virtual void setRatio(double v);
    virtual void _roundProps(const PropLookup& lookup, bool value = true);
    virtual bool _kill(const PropLookup& lookup);

    // Event handlers; a plugin takes part in an event by declaring it in events().
    virtual unsigned events() const { return 0; }
    bool hasEvent(PluginEvent e) const { return (events() & static_cast<unsigned>(e)) != 0; }
    virtual bool _onInitAllProps() { return false; }
    virtual bool _onEnable() { return false; }
    virtual bool _onDisable() { return false; }

    // Registers plugin classes for the session (from the last to the first, so the earlier of two
    // with the same key wins); classes of another interface version are skipped. Returns true.
    static bool activate(const std::vector<TweenPluginClass>& plugins);
    // The plugin classes activated in this session, by key (the tweens' plugin keys).
    static std::unordered_map<std::string, TweenPluginClass>& registry();
    // Delivers a plugin event to every plugin of a tween; true when any handler returned true.
    static bool _onTweenEvent(const std::string& type, Animation& tween);

    template <class P>
    static TweenPluginClass classOf() {
        return TweenPluginClass{P::API, [] { return std::unique_ptr<TweenPlugin>(std::make_unique<P>()); }};
    }

    std::string _propName;
    std::vector<std::string> _overwriteProps;
    int _priority = 0;
    PropTween* _firstPT = nullptr;

protected:
    // Adds a record of `propName` of `target` from start towards end; null when there is no
    // change (missing end, unknown operator, non-numeric text, change 0).
    PropTween* _addTween(const platform::ObjectRef& target, const std::string& propName, double start,
                         const platform::Value& end, const std::string& overwriteProp = "",
                         bool rounding = false);
    // Adds a record that drives another plugin: its setRatio receives the progress (0 to 1).
    PropTween* _addPluginTween(TweenPlugin& plugin, const std::string& overwriteProp);

private:
    PropTweenPool records_;
};

}  // namespace tween
