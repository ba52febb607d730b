#include "analytics/UTMB.h"

#include "platform/core/Session.h"

namespace analytics {

namespace {
// The lifetime of new session records, for the session (the last record store set it up).
struct VisitLifetime {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    double seconds = Timespan::thirtyminutes;
};
}  // namespace

double& UTMB::defaultTimespan() {
    return platform::Session::current().part<VisitLifetime>().seconds;
}

}  // namespace analytics
