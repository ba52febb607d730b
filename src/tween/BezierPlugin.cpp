/*
 * Moves a target along Bezier paths. _onInitTween reads the settings and builds one segment list
 * per property of the first point, either as a curve through the points or from cubic, quadratic
 * or soft data. It then measures the lists for constant speed when asked and records the rotation
 * entries. setRatio maps the ratio to a segment and a local t, then writes each property and each
 * rotation. segmentAt keeps its place between calls and walks only from there. _kill and
 * _roundProps change the property list after setup.
 */
#include "tween/BezierPlugin.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/geom/Point.h"
#include "tween/Tween.h"
#include "tween/TweenError.h"

namespace tween {

using platform::ObjectRef;
using platform::Value;

namespace {

// The start value of property p: the value of the property, or what its function gives.
Value startValue(platform::Object& target, const std::string& p) {
    if (!target.get(p).asFunction()) return target.get(p);
    return Value(NumberProperty(target, p).read());
}

double roundHalfAway(double v) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return platform::toInt32(v > 0 ? v + 0.5 : v - 0.5);
}

}  // namespace

BezierPlugin::BezierPlugin() : TweenPlugin("bezier") {
    // Removes the last name the base constructor put into _overwriteProps. _onInitTween then
    // pushes the property names of the path.
    _overwriteProps.pop_back();
}

bool BezierPlugin::_onInitTween(const ObjectRef& target, const Value& value, Tween& tween) {
    _target = target;
    ObjectRef settings;
    // An array on its own is taken as the list of points.
    if (value.asArray()) {
        settings = platform::make<platform::Object>();
        settings->set("values", value);
    } else {
        settings = value.isObject() ? value.asObject() : platform::make<platform::Object>();
    }
    const Value timeResolution = settings->get("timeResolution");
    // Defaults to 6 sub-steps per segment. A value of 0 leaves the constant-speed table off.
    _timeRes = timeResolution.isNullish() ? 6 : timeResolution.toInt32();
    platform::ArrayRef values = settings->get("values").asArray();
    if (!values) values = std::make_shared<platform::Array>();
    ObjectRef first = platform::make<platform::Object>();
    const Value second = values->at(0);

    Value autoRotate = settings->get("autoRotate");
    // When autoRotate is false or absent, orientToBezier from the tween's vars is used instead.
    if (!autoRotate.toBoolean()) autoRotate = tween.vars->get("orientToBezier");
    std::vector<platform::ArrayRef> rotations;
    if (auto list = autoRotate.asArray()) {
        // A list whose first entry is not an array is a single record; otherwise each array entry
        // is a record. true means x, y and rotation with no added angle. Any other truthy value is
        // also converted to the added angle.
        if (list->length() > 0 && !list->at(0).asArray())
            rotations.push_back(list);  // one record given alone
        else
            for (const Value& r : list->items())
                if (auto record = r.asArray()) rotations.push_back(record);
    } else if (autoRotate.toBoolean()) {
        const double add = autoRotate.strictEquals(Value(true)) ? 0 : autoRotate.toNumber();
        rotations.push_back(platform::Array::of({"x", "y", "rotation", add}));
    }

    std::vector<std::string> names;
    if (second.as<platform::Point>()) {
        names = {"x", "y"};
    } else if (second.isObject()) {
        for (const auto& slot : second.asObject()->dynamicSlots()) names.push_back(slot->name);
    }
    ObjectRef prepend;
    for (std::size_t i = names.size(); i-- > 0;) {
        const std::string& p = names[i];
        _overwriteProps.push_back(p);
        const Value start = startValue(*target, p);
        first->set(p, start);
        // The target's current values are prepended only when some property differs from the first
        // point, so a path that already starts at the target does not repeat that point.
        if (!prepend && !start.strictEquals(second.asObject()->get(p))) prepend = first;
    }

    BezierPaths beziers;
    const std::string type = settings->get("type").isNullish() ? "" : settings->get("type").toString();
    try {
        if (type != "cubic" && type != "quadratic" && type != "soft") {
            double curviness = settings->get("curviness").toNumber();
            if (std::isnan(curviness)) curviness = 1;
            std::string correlate =
                settings->get("correlate").isNullish() ? "" : settings->get("correlate").toString();
            if (correlate.empty()) correlate = "x,y,z";
            beziers = bezierThrough(values, curviness, false, type == "thruBasic", correlate, prepend);
        } else {
            // The data forms always receive first, which serves as the base for relative values
            // and, for soft data, as the first point.
            beziers = _parseBezierData(values, type, first);
        }
    } catch (const TweenError& e) {
        // Nothing to move along: the key is taken and the target is left alone.
        platform::trace("Tween: " + std::string(e.what()) + " for \"" + _propName + "\"; ignored");
        names.clear();
        _overwriteProps.clear();
    }

    for (const auto& name : names) {
        PathProperty prop;
        prop.name = name;
        if (BezierPath* path = beziers.find(name)) prop.segments = std::move(path->segments);
        prop.property = NumberProperty(*target, name);
        prop.func = prop.property.isFunction();
        _props.push_back(std::move(prop));
    }
    // All lists have one length, so the first property's count stands for every path.
    _segCount = names.empty() ? 0 : static_cast<int>(_props.front().segments.size());

    if (_timeRes != 0 && _segCount > 0) {
        BezierPaths measured;
        for (const auto& prop : _props) measured.paths.push_back(BezierPath{prop.name, prop.segments, {}});
        BezierLengths table = _parseLengthData(measured, static_cast<unsigned>(_timeRes));
        _length = table.length;
        _lengths = std::move(table.lengths);
        _segments = std::move(table.segments);
        // The walk starts at the first sub-step of the first segment. _prec is the t span of one
        // sub-step, for example 1/6 at resolution 6.
        _l1 = _s1 = 0;
        _li = _si = 0;
        _l2 = _lengths[0];
        _curSeg = &_segments[0];
        _s2 = (*_curSeg)[0];
        _prec = 1.0 / static_cast<double>(_curSeg->size());
    } else {
        _timeRes = 0;
    }

    for (const auto& record : rotations) {
        AutoRotate r;
        r.x = record->at(0).toString();
        r.y = record->at(1).toString();
        r.rotation = record->at(2).toString();
        const double add = record->at(3).toNumber();
        r.add = std::isnan(add) ? 0 : add;
        // A fifth entry loosely equal to true keeps the angle in radians.
        r.radians = record->at(4).looseEquals(Value(true));
        r.property = NumberProperty(*target, r.rotation);
        r.func = r.property.isFunction();
        _autoRotate.push_back(std::move(r));
    }
    // The indexes of the x and y paths are resolved once so that setRatio can read them directly.
    locateRotationPaths();
    return true;
}

void BezierPlugin::locateRotationPaths() {
    auto indexOf = [this](const std::string& name) {
        for (std::size_t i = 0; i < _props.size(); ++i)
            if (_props[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (auto& r : _autoRotate) {
        r.xIndex = indexOf(r.x);
        r.yIndex = indexOf(r.y);
    }
}

int BezierPlugin::segmentAt(double v, double& t) {
    const int segments = _segCount;
    if (_timeRes == 0) {
        // Without the table, v is split evenly: with 4 segments, v = 0.6 gives segment 2 and t =
        // 0.4.
        const int i = v < 0 ? 0 : v >= 1 ? segments - 1 : static_cast<int>(segments * v);
        t = (v - static_cast<double>(i) / segments) * segments;
        return i;
    }
    // Constant speed: from the distance along the path, step from the cached segment and
    // sub-step only as far as needed.
    double d = v * _length;
    int i = _li;
    // Moving forward, the walk advances until a segment's end passes d. _l1 and _l2 then bracket
    // d, and the sub-step walk restarts at that segment's start.
    if (d > _l2 && i < segments - 1) {
        const int l = segments - 1;
        while (i < l && (_l2 = _lengths[++i]) <= d) {
        }
        _l1 = _lengths[i - 1];
        _li = i;
        _curSeg = &_segments[i];
        _s1 = _si = 0;
        _s2 = (*_curSeg)[0];
    } else if (d < _l1 && i > 0) {
        // Moving back, the walk steps down until it finds a segment end below d and then uses the
        // segment after it. Running out at segment 0 sets _l1 to zero.
        while (i > 0 && (_l1 = _lengths[--i]) >= d) {
        }
        if (i == 0 && d < _l1)
            _l1 = 0;
        else
            ++i;
        _l2 = _lengths[i];
        _li = i;
        _curSeg = &_segments[i];
        _si = static_cast<int>(_curSeg->size()) - 1;
        _s1 = _si > 0 ? (*_curSeg)[_si - 1] : 0;
        _s2 = (*_curSeg)[_si];
    }
    const int segment = i;
    // d becomes the distance into the current segment, and the same two-way walk finds the
    // sub-step whose range _s1 to _s2 holds it.
    d -= _l1;
    const std::vector<double>& cur = *_curSeg;
    i = _si;
    if (d > _s2 && i < static_cast<int>(cur.size()) - 1) {
        const int l = static_cast<int>(cur.size()) - 1;
        while (i < l && (_s2 = cur[++i]) <= d) {
        }
        _s1 = cur[i - 1];
        _si = i;
    } else if (d < _s1 && i > 0) {
        while (i > 0 && (_s1 = cur[--i]) >= d) {
        }
        if (i == 0 && d < _s1)
            _s1 = 0;
        else
            ++i;
        _s2 = cur[i];
        _si = i;
    }
    // t interpolates within the sub-step. For example, at _prec 1/6, sub-step 2 spanning 10 to 16
    // with d = 13 gives t = 2.5/6, about 0.417.
    t = (i + (d - _s1) / (_s2 - _s1)) * _prec;
    return segment;
}

void BezierPlugin::setRatio(double v) {
    if (_segCount == 0) return;
    double t = 0;
    const int i = segmentAt(v, t);
    for (std::size_t k = _props.size(); k-- > 0;) {
        const PathProperty& prop = _props[k];
        // A property with fewer segments than i is left unwritten.
        if (static_cast<std::size_t>(i) >= prop.segments.size()) continue;
        double val = prop.segments[i].valueAt(t);
        if (prop.round) val = roundHalfAway(val);
        prop.property.write(val);
    }
    for (std::size_t k = _autoRotate.size(); k-- > 0;) {
        const AutoRotate& r = _autoRotate[k];
        // A rotation whose x or y path is missing or has been killed is skipped.
        if (r.xIndex < 0 || r.yIndex < 0) continue;
        const auto& xs = _props[r.xIndex].segments;
        const auto& ys = _props[r.yIndex].segments;
        if (static_cast<std::size_t>(i) >= xs.size() || static_cast<std::size_t>(i) >= ys.size()) continue;
        const Segment& b = xs[i];
        const Segment& b2 = ys[i];
        // The direction of the curve at t, from de Casteljau's construction.
        double x1 = b.a + (b.b - b.a) * t;
        double x2 = b.b + (b.c - b.b) * t;
        x1 += (x2 - x1) * t;
        x2 += ((b.c + (b.d - b.c) * t) - x2) * t;
        double y1 = b2.a + (b2.b - b2.a) * t;
        double y2 = b2.b + (b2.c - b2.b) * t;
        y1 += (y2 - y1) * t;
        y2 += ((b2.c + (b2.d - b2.c) * t) - y2) * t;
        // The tangent comes from the last two de Casteljau points. It is converted to degrees
        // unless radians was asked for, and the fixed angle add is then added.
        r.property.write(std::atan2(y2 - y1, x2 - x1) * (r.radians ? 1 : _RAD2DEG) + r.add);
    }
}

bool BezierPlugin::_kill(const PropLookup& lookup) {
    // Removing killed names shifts the positions in _props, so the rotation indexes are looked up
    // again.
    std::erase_if(_props, [&](const PathProperty& p) { return lookup.has(p.name); });
    locateRotationPaths();
    return TweenPlugin::_kill(lookup);
}

void BezierPlugin::_roundProps(const PropLookup& lookup, bool value) {
    // Naming the bezier or bezierThrough key rounds every path property; otherwise only the named
    // ones are rounded.
    const bool all = lookup.has("bezier") || lookup.has("bezierThrough");
    for (std::size_t i = _overwriteProps.size(); i-- > 0;) {
        const std::string& name = _overwriteProps[i];
        if (!all && !lookup.has(name)) continue;
        for (auto& p : _props)
            if (p.name == name) p.round = value;
    }
}

}  // namespace tween
