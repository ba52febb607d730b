#pragma once
// What curve construction makes: per property its list of segments (all lists of one length),
// and the length table of a set of paths.

#include <string>
#include <string_view>
#include <vector>

#include "tween/Segment.h"

namespace tween {

struct BezierPath {
    std::string name;
    std::vector<Segment> segments;
    std::vector<QuadraticPiece> quadratics;  // only when quadratic form was asked for
};

// Property name to path, in the order the properties were handled.
struct BezierPaths {
    std::vector<BezierPath> paths;

    BezierPath* find(std::string_view name) {
        for (auto& p : paths)
            if (p.name == name) return &p;
        return nullptr;
    }
    BezierPath& at(std::string_view name) {
        if (BezierPath* p = find(name)) return *p;
        paths.push_back(BezierPath{std::string(name), {}, {}});
        return paths.back();
    }
};

struct BezierLengths {
    double length = 0;                          // of the whole path
    std::vector<double> lengths;                // per segment: from the path's start to its end
    std::vector<std::vector<double>> segments;  // per segment: from its start to each sub-step's end
};

}  // namespace tween
