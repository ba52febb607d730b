// Curve construction of the Bezier plugin: curves through points, curves from anchors and control
// points, and the length table for constant speed.
#include <cmath>

#include "platform/core/Session.h"
#include "platform/geom/Point.h"
#include "tween/BezierPlugin.h"
#include "tween/TweenError.h"

namespace tween {

namespace {

// Per-session scratch arrays for the curve builders. _parseAnchors adds squared leg lengths into
// r1 and r2. bezierThrough takes their square roots and fills r3. _calculateControlPoints reads
// all three.
struct BezierWork {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Engine;
    std::vector<double> r1, r2, r3;
};

BezierWork& work() {
    return platform::Session::current().part<BezierWork>();
}

}  // namespace

std::vector<double>& BezierPlugin::_r1() {
    return work().r1;
}
std::vector<double>& BezierPlugin::_r2() {
    return work().r2;
}
std::vector<double>& BezierPlugin::_r3() {
    return work().r3;
}

using platform::ObjectRef;
using platform::Value;

namespace {

// The language's truth of a number: 0 and NaN are false.
bool truthy(double x) {
    return x != 0 && !std::isnan(x);
}

// The property names of a point: x and y for a Point, else its own keys.
std::vector<std::string> keysOf(const Value& point) {
    if (point.as<platform::Point>()) return {"x", "y"};
    std::vector<std::string> keys;
    if (point.isObject())
        for (const auto& slot : point.asObject()->dynamicSlots()) keys.push_back(slot->name);
    return keys;
}

Value valueOf(const Value& point, const std::string& p) {
    return point.isObject() ? point.asObject()->get(p) : Value();
}

double numberOf(const Value& point, const std::string& p) {
    return valueOf(point, p).toNumber();
}

// A relative value ("+=20", "-=5"): its signed number.
bool relativeNumber(const Value& v, double& out) {
    // The first character is the sign and is joined to the text after "=". For example, "-=5"
    // becomes "-5", which converts to -5.
    if (!v.isString() || v.asString().size() < 2 || v.asString()[1] != '=') return false;
    const std::string& text = v.asString();
    out = platform::stringToNumber(text.substr(0, 1) + text.substr(2));
    return true;
}

double at(const std::vector<double>& v, std::size_t i) {
    // Reading past the end gives NaN instead of failing, and truthy treats NaN as false.
    return i < v.size() ? v[i] : std::nan("");
}

void addAt(std::vector<double>& v, std::size_t i, double x) {
    // The vector grows with zeros so sums can be added at any index.
    if (v.size() <= i) v.resize(i + 1, 0.0);
    v[i] += x;
}

}  // namespace

// Splits one cubic into four quadratic pieces from midpoints of the control polygon. Neighbouring
// pieces share end points, and each shared end is the midpoint of the two controls beside it, so
// every joint is smooth. For example, the straight cubic 0,1,2,3 gives joints at 0, 0.75, 1.5,
// 2.25 and 3.
std::array<QuadraticPiece, 4> BezierPlugin::cubicToQuadratic(double a, double b, double c, double d) {
    const double mab = (a + b) * 0.5, mbc = (b + c) * 0.5, mcd = (c + d) * 0.5;
    const double mabc = (mab + mbc) * 0.5, mbcd = (mbc + mcd) * 0.5, m8 = (mbcd - mabc) * 0.125;
    std::array<QuadraticPiece, 4> q;
    q[0].a = a;
    q[0].b = mab + (a - mab) * 0.25;
    q[1].b = mabc + m8;
    q[0].c = q[1].a = (q[0].b + q[1].b) * 0.5;
    q[1].c = q[2].a = (mabc + mbcd) * 0.5;
    q[2].b = mbcd - m8;
    q[3].b = mcd + (d - mcd) * 0.25;
    q[3].c = d;
    q[2].c = q[3].a = (q[2].b + q[3].b) * 0.5;
    return q;
}

Segment BezierPlugin::quadraticToCubic(double a, double b, double c) {
    // Degree elevation puts the two controls two thirds of the way from each end towards b. For
    // example, a=0, b=3, c=6 gives controls 2 and 4, which is the same curve.
    return Segment(a, (2 * b + a) / 3, (2 * b + c) / 3, c);
}

std::vector<Segment> BezierPlugin::_parseAnchors(const platform::ArrayRef& valuesIn, const std::string& p,
                                                 bool correlate, const ObjectRef& prepend) {
    std::vector<Value> values = valuesIn ? valuesIn->items() : std::vector<Value>{};
    if (prepend) {
        values.insert(values.begin(), Value(prepend));
        // Relative values count from the start and are written back into their points.
        for (std::size_t i = values.size(); i-- > 0;) {
            double rel;
            if (values[i].isObject() && relativeNumber(valueOf(values[i], p), rel))
                values[i].asObject()->set(p, numberOf(Value(prepend), p) + rel);
        }
    }
    std::vector<Segment> a;
    if (values.size() < 2) return a;  // no segment without two points
    // l is the index of the last segment. Every point except the last two starts a segment to the
    // next point, with controls left at zero for _calculateControlPoints. The final segment runs
    // from values[l] to values[l+1], so four points give three segments.
    const std::size_t l = values.size() - 2;
    for (std::size_t i = 0; i < l; ++i) {
        const double p1 = numberOf(values[i], p), p2 = numberOf(values[i + 1], p);
        a.emplace_back(p1, 0, 0, p2);
        if (correlate) {
            const double p3 = numberOf(values[i + 2], p);
            // r1[i] and r2[i] sum, over every correlated property, the squared lengths of the legs
            // into and out of point i+1. After their square roots they are distances in the space
            // of those properties.
            addAt(_r1(), i, (p2 - p1) * (p2 - p1));
            addAt(_r2(), i, (p3 - p2) * (p3 - p2));
        }
    }
    a.emplace_back(numberOf(values[l], p), 0, 0, numberOf(values[l + 1], p));
    return a;
}

void BezierPlugin::_calculateControlPoints(std::vector<Segment>& a, double curviness, bool quad, bool basic,
                                           bool correlate, std::vector<QuadraticPiece>* quadratics) {
    // At each inner anchor p2, tangent points m1 (towards p1) and m2 (towards p3) are placed by
    // curviness, then both are shifted by mm so that they sit around p2. m1 ends the current
    // segment and m2 becomes the next segment's first control, so joints stay smooth. The first
    // control of the first segment lies 0.6 of the way to its second control. The last segment's
    // second control lies 0.4 of the way from its first control to its end.
    if (a.empty()) return;
    auto addQuadratics = [&](double p1, double c1, double c2, double p2) {
        if (!quad || !quadratics) return;
        for (const auto& q : cubicToQuadratic(p1, c1, c2, p2)) quadratics->push_back(q);
    };
    const std::size_t l = a.size() - 1;
    double cp1 = a[0].a;
    for (std::size_t i = 0; i < l; ++i) {
        Segment& seg = a[i];
        const double p1 = seg.a, p2 = seg.d, p3 = a[i + 1].d;
        double m1, m2, mm;
        if (correlate) {
            const double r1 = at(_r1(), i), r2 = at(_r2(), i);
            const double r3 = at(_r3(), i);
            // tl scales the handles by the leg distances r1 and r2, normalised by r3. A missing or
            // zero distance falls back to 0.5, or to no handle at all.
            const double tl = (r2 + r1) * curviness * 0.25 / (basic ? 0.5 : (truthy(r3) ? r3 : 0.5));
            m1 = p2 - (p2 - p1) * (basic ? curviness * 0.5 : (truthy(r1) ? tl / r1 : 0));
            m2 = p2 + (p3 - p2) * (basic ? curviness * 0.5 : (truthy(r2) ? tl / r2 : 0));
            double k = (m2 - m1) * (r1 * 3 / (r1 + r2) + 0.5) / 4;
            if (!truthy(k)) k = 0;
            mm = p2 - (m1 + k);
        } else {
            m1 = p2 - (p2 - p1) * curviness * 0.5;
            m2 = p2 + (p3 - p2) * curviness * 0.5;
            // For example, p1=0, p2=10, p3=30 with curviness 1 gives m1=5 and m2=20. Then mm=-2.5,
            // which moves the handles to 2.5 and 17.5 around the anchor 10.
            mm = p2 - (m1 + m2) / 2;
        }
        m1 += mm;
        m2 += mm;
        seg.c = m1;
        if (i == 0) cp1 = seg.a + (seg.c - seg.a) * 0.6;
        seg.b = cp1;
        // da, ca and ba store the end and the two controls as offsets from the segment start a.
        seg.da = p2 - p1;
        seg.ca = m1 - p1;
        seg.ba = cp1 - p1;
        addQuadratics(p1, cp1, m1, p2);
        cp1 = m2;
    }
    Segment& seg = a[l];
    seg.b = cp1;
    seg.c = cp1 + (seg.d - cp1) * 0.4;
    seg.da = seg.d - seg.a;
    seg.ca = seg.c - seg.a;
    seg.ba = cp1 - seg.a;
    addQuadratics(seg.a, cp1, seg.c, seg.d);
}

BezierPaths BezierPlugin::bezierThrough(const platform::ArrayRef& valuesIn, double curviness, bool quadratic,
                                        bool basic, std::string correlate, ObjectRef prepend) {
    BezierPaths obj;
    platform::ArrayRef values = valuesIn ? valuesIn : std::make_shared<platform::Array>();
    const Value first = prepend ? Value(prepend) : values->at(0);
    // Wrapping correlate in commas makes names match whole: ",x," is found in ",x,y,z," but not
    // inside a longer name.
    correlate = "," + correlate + ",";
    const std::vector<std::string> props = keysOf(first);
    // A path whose last point meets its first (within 0.05 everywhere) closes seamlessly.
    bool seamless = false;
    if (values->length() > 1) {
        const Value last = values->at(values->length() - 1);
        seamless = true;
        for (std::size_t i = props.size(); i-- > 0;)
            if (std::abs(numberOf(first, props[i]) - numberOf(last, props[i])) > 0.05) {
                seamless = false;
                break;
            }
        // For a closed path, the second point is appended and prepend becomes the third point from
        // the end. The first and last anchors then have neighbours on both sides, so their
        // tangents agree. The extra pieces are trimmed afterwards.
        if (seamless) {
            values = values->copy();
            if (prepend) values->items().insert(values->items().begin(), Value(prepend));
            values->push(values->at(1));
            prepend = values->at(values->length() - 3).asObject();
        }
    }
    // The arrays are cleared on each call because _parseAnchors only adds into them.
    _r1().clear();
    _r2().clear();
    _r3().clear();
    std::vector<bool> corProps(props.size());
    for (std::size_t i = props.size(); i-- > 0;) {
        corProps[i] = correlate.find("," + props[i] + ",") != std::string::npos;
        obj.at(props[i]).segments = _parseAnchors(values, props[i], corProps[i], prepend);
    }
    for (std::size_t i = 0; i < _r1().size(); ++i) {
        _r1()[i] = std::sqrt(_r1()[i]);
        if (i < _r2().size()) _r2()[i] = std::sqrt(_r2()[i]);
    }
    if (!basic) {
        for (std::size_t i = props.size(); i-- > 0;) {
            if (!corProps[i]) continue;
            const std::vector<Segment>& a = obj.at(props[i]).segments;
            for (std::size_t j = 0; j + 1 < a.size(); ++j) {
                // r3[j] sums over the correlated properties the square of each joint's leg ratios.
                // Its square root later normalises tl.
                const double r = a[j + 1].da / at(_r2(), j) + a[j].da / at(_r1(), j);
                if (_r3().size() <= j) _r3().resize(j + 1, 0.0);
                _r3()[j] = (std::isnan(_r3()[j]) ? 0 : _r3()[j]) + r * r;
            }
        }
        for (double& r : _r3()) r = std::sqrt(r);
    }
    // n is the number of stored pieces per segment: four quadratics or one cubic. Trimming removes
    // one segment's worth from each end.
    const std::size_t n = quadratic ? 4 : 1;
    for (std::size_t i = props.size(); i-- > 0;) {
        BezierPath& path = obj.at(props[i]);
        _calculateControlPoints(path.segments, curviness, quadratic, basic, corProps[i], &path.quadratics);
        if (quadratic) path.segments.clear();
        if (!seamless) continue;
        // Drop the pieces that the closing added at both ends.
        auto trim = [n](auto& list) {
            // A list too short to lose n pieces at both ends is emptied.
            if (list.size() <= 2 * n) {
                list.clear();
                return;
            }
            list.erase(list.begin(), list.begin() + static_cast<long>(n));
            list.erase(list.end() - static_cast<long>(n), list.end());
        };
        if (quadratic)
            trim(path.quadratics);
        else
            trim(path.segments);
    }
    return obj;
}

BezierPaths BezierPlugin::_parseBezierData(const platform::ArrayRef& valuesIn, std::string type,
                                           const ObjectRef& prepend) {
    // An empty type means soft. Cubic data steps three points per segment (anchor, two controls,
    // anchor). Quadratic and soft data step two points per segment and are raised to cubics.
    if (type.empty()) type = "soft";
    const std::size_t inc = type == "cubic" ? 3 : 2;
    const bool soft = type == "soft";
    std::vector<Value> values = valuesIn ? valuesIn->items() : std::vector<Value>{};
    if (soft && prepend) values.insert(values.begin(), Value(prepend));
    // At least inc+1 points are needed, which is 4 for cubic and 3 otherwise. Fewer points throw,
    // and BezierPlugin::_onInitTween catches the error.
    if (!valuesIn || values.size() < inc + 1) throw TweenError("invalid Bezier data");
    BezierPaths obj;
    const std::vector<std::string> props =
        values[1].as<platform::Point>() ? std::vector<std::string>{"x", "y"} : keysOf(values[0]);
    const std::size_t n = values.size();
    for (std::size_t k = props.size(); k-- > 0;) {
        const std::string& p = props[k];
        std::vector<double> cur;
        for (std::size_t j = 0; j < n; ++j) {
            const Value raw = valueOf(values[j], p);
            double v = raw.toNumber();
            double rel;
            if (prepend && relativeNumber(raw, rel)) v = numberOf(Value(prepend), p) + rel;
            // With soft, the midpoint of two control points becomes an anchor between them.
            if (soft && j > 1 && j < n - 1) cur.push_back((v + cur.back()) / 2);
            cur.push_back(v);
        }
        std::vector<Segment>& segments = obj.at(p).segments;
        // For example, soft points A, C1, C2, B give cur = A, C1, M, C2, B with M the midpoint of
        // C1 and C2. That makes two quadratic segments, A-C1-M and M-C2-B.
        for (std::size_t j = 0; j + inc < cur.size() + 1; j += inc) {
            if (inc == 3)
                segments.emplace_back(cur[j], at(cur, j + 1), at(cur, j + 2), at(cur, j + 3));
            else
                segments.push_back(quadraticToCubic(cur[j], at(cur, j + 1), at(cur, j + 2)));
        }
    }
    return obj;
}

// Samples each segment at resolution evenly spaced t values. The cubic is measured relative to a.
// The squared step between consecutive samples is added to slot j*resolution+i-1. Calls for
// several properties add into the same slots, so each slot holds the squared step in their
// combined space.
void BezierPlugin::_addCubicLengths(const std::vector<Segment>& a, std::vector<double>& steps,
                                    unsigned resolution) {
    for (std::size_t j = a.size(); j-- > 0;) {
        const Segment& s = a[j];
        double prev = 0;
        for (unsigned i = 1; i <= resolution; ++i) {
            const double t = static_cast<double>(i) / resolution;
            const double v =
                t * ((s.d - s.a) * t * t + 3 * (1 - t) * ((s.c - s.a) * t + (s.b - s.a) * (1 - t)));
            addAt(steps, j * resolution + i - 1, (prev - v) * (prev - v));
            prev = v;
        }
    }
}

BezierLengths BezierPlugin::_parseLengthData(const BezierPaths& obj, unsigned resolution) {
    BezierLengths result;
    if (resolution == 0) return result;
    std::vector<double> steps;
    for (const auto& path : obj.paths) _addCubicLengths(path.segments, steps, resolution);
    double d = 0;
    std::vector<double> current(resolution, 0.0);
    // The square roots of the summed squared steps are chord lengths. Every resolution steps
    // closes a segment and records its running sub-step distances and its end distance from the
    // path start. For example, resolution 2 with squared steps 9 and 16 gives segments [3,7] and
    // lengths [7].
    for (std::size_t i = 0; i < steps.size(); ++i) {
        d += std::sqrt(steps[i]);
        const std::size_t index = i % resolution;
        current[index] = d;
        if (index == resolution - 1) {
            result.length += d;
            result.segments.push_back(current);
            result.lengths.push_back(result.length);
            d = 0;
        }
    }
    return result;
}

}  // namespace tween
