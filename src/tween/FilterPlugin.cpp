/*
 * Sets up and drives one filter of a display object. Set-up clones the object's filter list and
 * picks a slot for the filter: the one given by "index", an appended slot when "addFilter" is
 * true, or else the last filter of the plugin's class. It installs a default filter there when
 * that slot doesn't hold the class, then adds one sub-tween for each property that changes. Each
 * step applies those sub-tweens and copies the filter back into the object's list, or removes it
 * on the final step when "remove" is set.
 */
#include "tween/FilterPlugin.h"

#include "platform/core/Trace.h"
#include "platform/filters/BlurFilter.h"
#include "tween/Tween.h"

namespace tween {

using platform::BitmapFilter;
using platform::ObjectRef;
using platform::Value;

ObjectRef FilterPlugin::settingsOf(const Value& value) {
    return value.isObject() ? value.asObject() : platform::make<platform::Object>();
}

int FilterPlugin::lastIndexOfType(const std::vector<platform::BitmapFilterRef>& filters) const {
    int i = static_cast<int>(filters.size());
    // Scans from the end and returns -1 when no filter matches; for an empty list the loop stops
    // at once with i = -1.
    while (--i > -1 && !_type(*filters[static_cast<std::size_t>(i)])) {
    }
    return i;
}

bool FilterPlugin::_initFilter(const ObjectRef& target, const ObjectRef& props, Tween& tween, FilterType type,
                               const platform::BitmapFilterRef& defaultFilter,
                               std::span<const char* const> propNames) {
    auto display = std::dynamic_pointer_cast<platform::DisplayObject>(target);
    if (!display) {
        platform::trace("Tween: \"" + _propName + "\" needs a display object; " + target->className() +
                        " has no filters");
        return false;
    }
    _target = display;
    _tween = &tween;
    _type = type;
    // The object's filters as copies: ours to change and assign back.
    std::vector<platform::BitmapFilterRef> filters;
    for (const auto& f : display->filterList()) filters.push_back(f->clone());
    // When the value is itself a filter, index, addFilter and remove are read from an empty
    // object, so the filter's own fields never act as options.
    const ObjectRef extras =
        std::dynamic_pointer_cast<BitmapFilter>(props) ? platform::make<platform::Object>() : props;
    const Value index = extras->get("index");
    if (!index.isNullish()) {
        _index = index.toInt32();
    } else {
        _index = static_cast<int>(filters.size());
        // Without addFilter the slot is the last filter of this class, or -1 when there is none,
        // which the check below turns into an append.
        if (!extras->get("addFilter").looseEquals(Value(true))) _index = lastIndexOfType(filters);
    }
    const auto count = static_cast<int>(filters.size());
    // A slot that is out of range or holds another class gets the default filter. For example,
    // index 3 on a one-filter list adds neutral blurs at 1 and 2 and appends the default at 3.
    if (_index < 0 || _index >= count || !type(*filters[static_cast<std::size_t>(_index)])) {
        if (_index < 0) _index = count;
        // Positions before the requested one are filled with neutral blur filters.
        while (static_cast<int>(filters.size()) < _index)
            filters.push_back(std::make_shared<platform::BlurFilter>(0, 0, 1));
        if (_index == static_cast<int>(filters.size()))
            filters.push_back(defaultFilter);
        else
            filters[static_cast<std::size_t>(_index)] = defaultFilter;
        // The rebuilt list is assigned only when a filter was added or replaced; otherwise the
        // clones stay with the plugin until setRatio writes the filter back.
        auto list = std::make_shared<platform::Array>();
        for (const auto& f : filters) list->push(Value(f));
        display->setFilters(list);
    }
    _filter = filters[static_cast<std::size_t>(_index)];
    _remove = extras->get("remove").looseEquals(Value(true));
    // Visits property names from last to first. A name missing from the settings, or whose end
    // value equals the filter's current value, gets no tween.
    for (std::size_t i = propNames.size(); i-- > 0;) {
        const std::string p = propNames[i];
        if (!props->has(p)) continue;
        const Value end = props->get(p);
        if (_filter->get(p).looseEquals(end)) continue;
        if (p == "color" || p == "highlightColor" || p == "shadowColor") {
            // Colours move channel by channel.
            auto colors = std::make_unique<HexColorsPlugin>();
            colors->_initColor(_filter, p, end.toUint32());
            // The colour plugin is kept in colors_ because its records are driven through a
            // sub-tween recorded under this plugin's name.
            _addPluginTween(*colors, _propName);
            colors_.push_back(std::move(colors));
        } else if (p == "quality" || p == "inner" || p == "knockout" || p == "hideObject") {
            // These properties are set immediately, not tweened.
            _filter->set(p, end);
        } else {
            _addTween(_filter, p, _filter->get(p).toNumber(), end, _propName, false);
        }
    }
    return true;
}

void FilterPlugin::setRatio(double v) {
    TweenPlugin::setRatio(v);
    const auto& filters = _target->filterList();
    const auto count = static_cast<int>(filters.size());
    // The object's list may have changed since set-up. If the slot no longer holds this class, the
    // last filter of the class is used instead, or else the position one past the end.
    if (_index >= count || !_type(*filters[static_cast<std::size_t>(_index)])) {
        // Someone else changed the list: use the last filter of our class, or append ours.
        _index = lastIndexOfType(filters);
        if (_index == -1) _index = count;
    }
    const Value& data = _tween->data;
    const bool fromStart = data.isString() && data.asString() == "isFromStart";
    // The filter is removed only on the step at ratio 1 of a tween whose time equals its duration,
    // and never when the tween's data is "isFromStart".
    if (v == 1 && _remove && _tween->_time == _tween->_duration && !fromStart) {
        _target->removeFilterAt(static_cast<std::size_t>(_index));
    } else {
        _target->setFilterAt(static_cast<std::size_t>(_index), *_filter);
    }
}

}  // namespace tween
