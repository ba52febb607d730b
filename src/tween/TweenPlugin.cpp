/*
 * Implements the plugin base: parsing its owned-property list, building its linked property
 * records, writing them on each ratio, and keeping the per-session registry of plugin classes. A
 * plugin's records form a doubly linked list headed by _firstPT, with each new record put in
 * front. setRatio walks that list and writes start + change × ratio, while _roundProps and _kill
 * change the flags or links of the same list. activate fills the registry keyed by each class's
 * _propName, read from a throwaway instance. _onTweenEvent sorts a tween's records by priority at
 * init, then forwards init, enable and disable events to the plugin records whose plugins declare
 * them.
 */
#include "tween/TweenPlugin.h"

#include <cmath>

#include "platform/core/Session.h"
#include "tween/Animation.h"
#include "tween/RelativeValue.h"

namespace tween {

using platform::Value;

namespace {
// The session's plugin classes: activated by each session that uses them (a run starts with none).
struct PluginRegistry {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Engine;
    std::unordered_map<std::string, TweenPluginClass> classes;
};
}  // namespace

std::unordered_map<std::string, TweenPluginClass>& TweenPlugin::registry() {
    return platform::Session::current().part<PluginRegistry>().classes;
}

// Splits on every comma and keeps empty pieces: "alpha,visible" gives {"alpha", "visible"}, "a,,b"
// gives {"a", "", "b"}, and "" gives {""}. The list therefore always has at least one entry, so
// front() below is defined.
TweenPlugin::TweenPlugin(const std::string& props, int priority) : _priority(priority) {
    std::size_t start = 0;
    while (true) {
        std::size_t comma = props.find(',', start);
        _overwriteProps.push_back(
            props.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The first name is the plugin's key, the same name activate uses to register the class.
    _propName = _overwriteProps.front();
}

TweenPlugin::~TweenPlugin() = default;

// The base plugin declines every key, so a plain TweenPlugin leaves the property to the tween.
bool TweenPlugin::_onInitTween(const platform::ObjectRef&, const Value&, Tween&) {
    return false;
}

PropTween* TweenPlugin::_addTween(const platform::ObjectRef& target, const std::string& propName,
                                  double start, const Value& end, const std::string& overwriteProp,
                                  bool rounding) {
    // A nullish end or a null target yields no record.
    if (end.isNullish() || !target) return nullptr;
    double change;
    // The change comes from the end's type. A number gives end − start (start 10, end 25 gives
    // 15). Relative text gives relativeChange's value as the change itself, not minus start. Any
    // other text goes through toNumber.
    std::string text = end.isNumber() ? std::string() : end.toString();
    if (end.isNumber()) {
        change = end.asNumber() - start;
    } else if (isRelativeText(text)) {
        change = relativeChange(text);
    } else {
        change = end.toNumber() - start;
    }
    // This runs before any pool slot is taken. Text that converts to NaN, or an end equal to
    // start, adds nothing.
    if (change == 0 || std::isnan(change)) return nullptr;
    PropTween& pt = records_.acquire();
    double ignored = 0;
    std::shared_ptr<void> held;
    if (!pt.bindProperty(*target, propName, ignored, held)) return nullptr;
    // The pool holds the bound holder and the target alongside its records.
    if (held) records_.keep(std::move(held));
    records_.keep(target);
    pt.s = start;
    pt.c = change;
    // This name is what _kill and _roundProps match against. It defaults to the property's own
    // name.
    pt.n() = overwriteProp.empty() ? propName : overwriteProp;
    pt.pg = false;
    pt.pr = 0;
    // Prepending means setRatio writes records in reverse order of adding.
    pt.linkBefore(_firstPT);
    _firstPT = &pt;
    pt.r = rounding;
    return &pt;
}

PropTween* TweenPlugin::_addPluginTween(TweenPlugin& plugin, const std::string& overwriteProp) {
    PropTween& pt = records_.acquire();
    pt.bindPlugin(plugin, overwriteProp, 0);
    pt.linkBefore(_firstPT);
    _firstPT = &pt;
    return &pt;
}

// A plugin's record drives the plugin (the record knows its plugin by name only).
void PropTween::writePlugin(double value) {
    plugin->setRatio(value);
}

void TweenPlugin::setRatio(double v) {
    for (PropTween* pt = _firstPT; pt; pt = pt->_next) {
        // Rounding sends halves away from zero before truncating: 2.5 becomes 3, −2.5 becomes −3,
        // and 2.4 becomes 2.9 and then 2.
        double value = pt->c * v + pt->s;
        if (pt->r) value = platform::toInt32(value > 0 ? value + 0.5 : value - 0.5);
        pt->write(value);
    }
}

void TweenPlugin::_roundProps(const PropLookup& lookup, bool value) {
    // When the lookup names the plugin's own key, every record gets the flag. Otherwise each
    // record name has every "<key>_" removed before matching, so with key "tint" the record
    // "tint_red" is matched as "red".
    const bool all = lookup.has(_propName);
    const std::string prefix = _propName + "_";
    for (PropTween* pt = _firstPT; pt; pt = pt->_next) {
        if (all) {
            pt->r = value;
            continue;
        }
        std::string name = pt->n().str();
        for (std::size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
        if (lookup.has(name)) pt->r = value;
    }
}

bool TweenPlugin::_kill(const PropLookup& lookup) {
    if (lookup.has(_propName)) {
        _overwriteProps.clear();
    } else {
        // Walking backwards keeps erase from shifting indices that are still to be visited.
        for (std::size_t i = _overwriteProps.size(); i-- > 0;)
            if (lookup.has(_overwriteProps[i]))
                _overwriteProps.erase(_overwriteProps.begin() + static_cast<long>(i));
    }
    // An unlinked record keeps its own _next, so the loop still advances from it. The method
    // returns false in every case.
    for (PropTween* pt = _firstPT; pt; pt = pt->_next) {
        if (!lookup.has(pt->n())) continue;
        if (pt->_next) pt->_next->_prev = pt->_prev;
        if (pt->_prev) {
            pt->_prev->_next = pt->_next;
            pt->_prev = nullptr;
        } else if (_firstPT == pt) {
            _firstPT = pt->_next;
        }
    }
    return false;
}

bool TweenPlugin::activate(const std::vector<TweenPluginClass>& plugins) {
    auto& registry = TweenPlugin::registry();
    for (std::size_t i = plugins.size(); i-- > 0;) {
        // Classes built for another interface version are skipped. The instance exists only to
        // read its _propName.
        if (plugins[i].api != API) continue;
        std::unique_ptr<TweenPlugin> instance = plugins[i].create();
        registry[instance->_propName] = plugins[i];
    }
    return true;
}

bool TweenPlugin::_onTweenEvent(const std::string& type, Animation& tween) {
    // Insertion sort: each record goes before the first record whose pr is not greater than its
    // own. For a(1), x(2), b(1) the order becomes [x], then [x, a], then [x, b, a].
    if (type == "_onInitAllProps") {
        // Stable by priority, highest first; equal priorities end up in reverse order.
        PropTween* pt = tween._firstPT;
        PropTween* first = nullptr;
        PropTween* last = nullptr;
        while (pt) {
            PropTween* next = pt->_next;
            PropTween* pt2 = first;
            while (pt2 && pt2->pr > pt->pr) pt2 = pt2->_next;
            if ((pt->_prev = pt2 ? pt2->_prev : last))
                pt->_prev->_next = pt;
            else
                first = pt;
            if ((pt->_next = pt2))
                pt2->_prev = pt;
            else
                last = pt;
            pt = next;
        }
        tween._firstPT = first;
    }
    // Any type other than these two is treated as Disable.
    const PluginEvent event = type == "_onInitAllProps" ? PluginEvent::InitAllProps
                              : type == "_onEnable"     ? PluginEvent::Enable
                                                        : PluginEvent::Disable;
    bool result = false;
    for (PropTween* pt = tween._firstPT; pt; pt = pt->_next) {
        // Only plugin-driven records (pg) whose plugin declares the event are called, and every
        // such handler runs even after one returns true.
        if (!pt->pg || !pt->plugin->hasEvent(event)) continue;
        bool handled = event == PluginEvent::InitAllProps ? pt->plugin->_onInitAllProps()
                       : event == PluginEvent::Enable     ? pt->plugin->_onEnable()
                                                          : pt->plugin->_onDisable();
        if (handled) result = true;
    }
    return result;
}

}  // namespace tween
