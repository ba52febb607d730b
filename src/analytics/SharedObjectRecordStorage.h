/*
 * Implements RecordStorage by passing every get, set and remove straight to the shared object's
 * data dictionary. Changes can be read back at once through that dictionary, but they reach disk
 * only when flush() is called. open() is the usual way to build one from a store name and path.
 */
#pragma once
// Record storage in the platform's local shared object (the game's "analytics" at "/").

#include <memory>
#include <string>

#include "analytics/RecordStorage.h"
#include "platform/storage/SharedObject.h"

namespace analytics {

class SharedObjectRecordStorage : public RecordStorage {
public:
    explicit SharedObjectRecordStorage(platform::SharedObjectRef sharedObject)
        : so_(std::move(sharedObject)) {}
    static std::shared_ptr<SharedObjectRecordStorage> open(const std::string& name, const std::string& path) {
        return std::make_shared<SharedObjectRecordStorage>(
            platform::SharedObject::getLocal(name, path, false));
    }

    // There is no local copy or cache: every read goes to the live data dictionary, so values set
    // but not yet flushed are visible.
    platform::Value get(const std::string& key) const override { return so_->data()->get(key); }
    void set(const std::string& key, const platform::Value& value) override { so_->data()->set(key, value); }
    void remove(const std::string& key) override { so_->data()->remove(key); }
    FlushStatus flush() override;

    // Exposes the shared object itself to callers that need it.
    const platform::SharedObjectRef& sharedObject() const { return so_; }

private:
    platform::SharedObjectRef so_;
};

}  // namespace analytics
