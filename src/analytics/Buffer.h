#pragma once
// The record store: the six analytics records in memory, mirrored into persistent storage. At
// start it loads what was stored, drops expired records and the stale session marker; afterwards
// it makes records on demand and receives each record's stored form when it changes.

#include <memory>

#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/RecordStorage.h"
#include "analytics/UTMA.h"
#include "analytics/UTMB.h"
#include "analytics/UTMC.h"
#include "analytics/UTMK.h"
#include "analytics/UTMV.h"
#include "analytics/UTMZ.h"
#include "platform/value/Object.h"

namespace analytics {

class Buffer final : public RecordProxy {
public:
    // `storage` is the persistent storage; when null, the platform's local shared object named by
    // the configuration (cookieName at cookiePath) is used.
    Buffer(ConfigurationRef config, DebugConfigurationRef debug, bool isVolatile = false,
           platform::ObjectRef data = nullptr, RecordStorageRef storage = nullptr);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    UTMA& utma();
    UTMB& utmb();
    UTMC& utmc();
    UTMK& utmk();
    UTMV& utmv();
    UTMZ& utmz();
    bool hasUTMA() const { return utma_ != nullptr; }
    bool hasUTMB() const { return utmb_ != nullptr; }
    bool hasUTMC() const { return utmc_ != nullptr; }
    bool hasUTMK() const { return utmk_ != nullptr; }
    bool hasUTMV() const { return utmv_ != nullptr; }
    bool hasUTMZ() const { return utmz_ != nullptr; }

    // A record's write-through; does not save.
    void update(const std::string& name, const platform::ObjectRef& value) override;
    void save();
    void resetCurrentSession();
    void updateUTMA(double timestamp);
    double generateCookiesHash();
    bool isGenuine();
    void clearCookies();
    bool isVolatile() const { return volatile_; }

    // The in-memory dictionary of volatile mode.
    const platform::ObjectRef& volatileData() const { return obj_; }

private:
    template <class R>
    R& make(std::unique_ptr<R>& slot, bool withProxy = true);
    void clearKey(const std::string& key);
    template <class R>
    bool load(std::unique_ptr<R>& slot, const std::string& key, const char* expiredMessage);

    ConfigurationRef config_;
    DebugConfigurationRef debug_;
    bool volatile_ = false;
    RecordStorageRef so_;
    platform::ObjectRef obj_;
    std::unique_ptr<UTMA> utma_;
    std::unique_ptr<UTMB> utmb_;
    std::unique_ptr<UTMC> utmc_;
    std::unique_ptr<UTMK> utmk_;
    std::unique_ptr<UTMV> utmv_;
    std::unique_ptr<UTMZ> utmz_;
};

}  // namespace analytics
