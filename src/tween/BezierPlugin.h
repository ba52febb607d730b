#pragma once
// Key "bezier": moves numeric properties of a target together along a path of cubic segments,
// either a smooth curve through given points or one given by anchors and control points,
// optionally at constant speed (a table of measured lengths) and turning a rotation property
// along the path. The static operations build and measure the curves (BezierCurves.cpp).

#include <array>
#include <string>
#include <vector>

#include "platform/value/Array.h"
#include "tween/BezierPath.h"
#include "tween/NumberProperty.h"
#include "tween/TweenPlugin.h"

namespace tween {

class BezierPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    static constexpr double _RAD2DEG = 57.29577951308232;

    BezierPlugin();

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;
    bool _kill(const PropLookup& lookup) override;
    void _roundProps(const PropLookup& lookup, bool value = true) override;

    // --- curve construction ---
    // A smooth curve through the points (objects with one number per property, or Points).
    static BezierPaths bezierThrough(const platform::ArrayRef& values, double curviness = 1,
                                     bool quadratic = false, bool basic = false,
                                     std::string correlate = "x,y,z", platform::ObjectRef prepend = nullptr);
    // A curve from given anchors and control points ("soft", "quadratic" or "cubic"); too few points
    // raise TweenError "invalid Bezier data".
    static BezierPaths _parseBezierData(const platform::ArrayRef& values, std::string type,
                                        const platform::ObjectRef& prepend = nullptr);
    // The segments of property p between consecutive points, controls still 0.
    static std::vector<Segment> _parseAnchors(const platform::ArrayRef& values, const std::string& p,
                                              bool correlate, const platform::ObjectRef& prepend);
    // Places the control points of the segments in place; with quad, also writes the quadratic pieces.
    static void _calculateControlPoints(std::vector<Segment>& a, double curviness = 1, bool quad = false,
                                        bool basic = false, bool correlate = false,
                                        std::vector<QuadraticPiece>* quadratics = nullptr);
    static std::array<QuadraticPiece, 4> cubicToQuadratic(double a, double b, double c, double d);
    static Segment quadraticToCubic(double a, double b, double c);
    static BezierLengths _parseLengthData(const BezierPaths& obj, unsigned resolution = 6);

    // Work tables of one bezierThrough call, kept by the session.
    static std::vector<double>& _r1();
    static std::vector<double>& _r2();
    static std::vector<double>& _r3();

    // --- state ---
    platform::ObjectRef _target;
    int _segCount = 0;
    int _timeRes = 0;
    double _length = 0;
    std::vector<double> _lengths;
    std::vector<std::vector<double>> _segments;
    int _li = 0;
    double _l1 = 0, _l2 = 0;
    const std::vector<double>* _curSeg = nullptr;
    int _si = 0;
    double _s1 = 0, _s2 = 0;
    double _prec = 0;

    // One property moved along the path.
    struct PathProperty {
        std::string name;
        std::vector<Segment> segments;
        NumberProperty property;  // written every step, resolved once
        bool func = false;        // written by calling the target's function
        bool round = false;
    };
    std::vector<PathProperty> _props;

    // Turns `rotation` along the path of `x` and `y`.
    struct AutoRotate {
        std::string x, y, rotation;
        double add = 0;
        bool radians = false;
        int xIndex = -1, yIndex = -1;  // in _props; -1 once the property is gone
        NumberProperty property;
        bool func = false;
    };
    std::vector<AutoRotate> _autoRotate;

protected:
    static void _addCubicLengths(const std::vector<Segment>& a, std::vector<double>& steps,
                                 unsigned resolution = 6);
    void locateRotationPaths();
    // The segment index and local t of progress v.
    int segmentAt(double v, double& t);
};

}  // namespace tween
