#pragma once
// The event variables of a hit: utmt ("event" for event hits) and the event data utme.

#include <string>

#include "analytics/Variables.h"
#include "analytics/X10.h"

namespace analytics {

class EventInfo {
public:
    EventInfo(bool isEventHit, const X10& x10, const X10* ext10 = nullptr)
        : isEventHit_(isEventHit), x10_(x10), ext10_(ext10) {}

    std::string utmt() const { return "event"; }
    std::string utme() const { return x10_.renderMergedUrlString(ext10_); }
    Variables toVariables() const {
        Variables v;
        v.URIencode = true;
        if (isEventHit_) v.set("utmt", utmt());
        v.set("utme", utme());
        return v;
    }
    std::string toURLString() const { return toVariables().toString(); }

private:
    bool isEventHit_;
    const X10& x10_;
    const X10* ext10_;
};

}  // namespace analytics
