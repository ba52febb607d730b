/*
 * Keeps its tween on init; once all keys are set up, reads the "roundProps" names, moves each
 * matching plain record of that tween into a rounded record of this plugin, and points the
 * matching target lookups at this plugin's own record. Plugin records of the tween are handed the
 * whole name set to round themselves.
 */
#include "tween/RoundPropsPlugin.h"

#include "tween/Tween.h"

namespace tween {

using platform::Value;

namespace {

// An array gives one name per item. Otherwise the text is split on commas with no trimming, so "x,
// y" gives "x" and " y", and empty text gives one empty name.
std::vector<std::string> namesOf(const Value& roundProps) {
    std::vector<std::string> names;
    if (auto list = roundProps.asArray()) {
        for (const Value& v : list->items()) names.push_back(v.toString());
        return names;
    }
    const std::string text = roundProps.toString();
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

}  // namespace

bool RoundPropsPlugin::_onInitTween(const platform::ObjectRef&, const Value&, Tween& tween) {
    _tween = &tween;
    return true;
}

void RoundPropsPlugin::_add(const platform::ObjectRef& target, const std::string& p, double s, double c) {
    _addTween(target, p, s, Value(s + c), p, true);
    _overwriteProps.push_back(p);
}

bool RoundPropsPlugin::_onInitAllProps() {
    Tween& tween = *_tween;
    const std::vector<std::string> names = namesOf(tween.vars->get("roundProps"));
    PropLookup lookup;
    for (const auto& name : names) lookup.set(name, nullptr);
    // Our own record in the tween: overwriting a moved property must reach this plugin.
    PropTween* own = nullptr;
    // If more than one record matches, the last one wins.
    for (PropTween* pt = tween._firstPT; pt; pt = pt->_next)
        if (pt->pg && pt->plugin == this) own = pt;
    for (std::size_t i = names.size(); i-- > 0;) {
        const std::string& name = names[i];
        for (PropTween *pt = tween._firstPT, *next = nullptr; pt; pt = next) {
            // Taken before unlinking, which changes pt's links.
            next = pt->_next;
            if (pt->pg) {
                // Runs once per name, each time with the full lookup.
                pt->plugin->_roundProps(lookup, true);
            } else if (pt->n() == name && pt->t) {
                _add(pt->t->shared_from_this(), name, pt->s, pt->c);
                tween.unlinkRecord(pt);
                for (auto& state : tween.targetStates())
                    if (state.target.get() == pt->t || !tween.hasTargets()) state.propLookup.set(name, own);
            }
        }
    }
    return false;
}

}  // namespace tween
