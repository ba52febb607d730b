#pragma once
// A replaceable service of the session (the clock, the random source, the URL opener, the
// advertising back end): a default made by `makeDefault` until a front end or a test installs
// another; installing null puts a fresh default back. Each service is a session part of its own.

#include <memory>
#include <utility>

#include "platform/core/Session.h"

namespace platform {

template <class Service, std::shared_ptr<Service> (*makeDefault)(), SessionTier tier>
class SessionService {
public:
    static constexpr SessionTier kSessionTier = tier;

    static Service& get() { return *installed(); }
    // Returns the service it replaces.
    static std::shared_ptr<Service> install(std::shared_ptr<Service> service) {
        std::shared_ptr<Service>& slot = installed();
        auto old = std::move(slot);
        slot = service ? std::move(service) : makeDefault();
        return old;
    }

private:
    static std::shared_ptr<Service>& installed() {
        return Session::current().part<SessionService>().service_;
    }

    std::shared_ptr<Service> service_ = makeDefault();
};

}  // namespace platform
