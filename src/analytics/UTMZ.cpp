#include "analytics/UTMZ.h"

#include "platform/core/Session.h"

namespace analytics {

namespace {
// The lifetime of new campaign records, for the session (the last record store set it up).
struct CampaignLifetime {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    double seconds = Timespan::sixmonths;
};
}  // namespace

double& UTMZ::defaultTimespan() {
    return platform::Session::current().part<CampaignLifetime>().seconds;
}

}  // namespace analytics
