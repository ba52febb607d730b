#pragma once
// Key "roundProps": once the tween has set up all its keys, the named properties are taken over
// from the tween's own records and written rounded (half away from zero); plugins of the tween
// round what their own rules match.

#include "tween/TweenPlugin.h"

namespace tween {

class RoundPropsPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    RoundPropsPlugin() : TweenPlugin("roundProps", -1) { _overwriteProps.clear(); }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    unsigned events() const override { return static_cast<unsigned>(PluginEvent::InitAllProps); }
    bool _onInitAllProps() override;
    // A rounded record of `p` of target from s to s + c, owned by this plugin under the name p.
    void _add(const platform::ObjectRef& target, const std::string& p, double s, double c);

    Tween* _tween = nullptr;
};

}  // namespace tween
