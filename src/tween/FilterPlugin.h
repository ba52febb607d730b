#pragma once
// Base of the plugins that animate one bitmap filter in a display object's filter list: finds the
// filter of its class in the list (or adds a default one), tweens the filter's numbers and colours
// and writes the filter back into the list on every step, optionally removing it at the end.

#include <memory>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "tween/HexColorsPlugin.h"
#include "tween/TweenPlugin.h"

namespace tween {

class FilterPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    // Tells whether a filter is of the class a plugin handles.
    using FilterType = bool (*)(const platform::BitmapFilter&);
    template <class F>
    static bool isFilter(const platform::BitmapFilter& f) {
        return typeid(f) == typeid(F);
    }

    explicit FilterPlugin(const std::string& props = "", double priority = 0)
        : TweenPlugin(props, platform::toInt32(priority)) {}

    void setRatio(double v) override;

protected:
    // Sets the plugin up for `type` on target; false (the key is refused) for a target that is
    // not a display object, which has no filter list.
    bool _initFilter(const platform::ObjectRef& target, const platform::ObjectRef& props, Tween& tween,
                     FilterType type, const platform::BitmapFilterRef& defaultFilter,
                     std::span<const char* const> propNames);
    // The value of a filter key as an object (an empty one for anything else).
    static platform::ObjectRef settingsOf(const platform::Value& value);

    std::shared_ptr<platform::DisplayObject> _target;
    FilterType _type = nullptr;
    platform::BitmapFilterRef _filter;
    int _index = 0;
    bool _remove = false;

private:
    int lastIndexOfType(const std::vector<platform::BitmapFilterRef>& filters) const;

    Tween* _tween = nullptr;
    std::vector<std::unique_ptr<HexColorsPlugin>> colors_;  // driven through records of this plugin
};

}  // namespace tween
