/*
 * Keeps the six records either in a volatile in-memory object or in persistent RecordStorage,
 * chosen once at construction. In persistent mode the constructor loads the stored records,
 * deletes expired ones and any stored utmc, and flushes once if it removed anything. Accessors
 * create records lazily and give each one except utmc this buffer as its proxy, so record changes
 * come back through update. isGenuine compares the utmk hash with a hash of the other five
 * records.
 */
#include "analytics/Buffer.h"

#include <cmath>

#include "analytics/SharedObjectRecordStorage.h"
#include "analytics/Utils.h"

namespace analytics {

Buffer::Buffer(ConfigurationRef config, DebugConfigurationRef debug, bool isVolatile,
               platform::ObjectRef data, RecordStorageRef storage)
    : config_(std::move(config)), debug_(std::move(debug)) {
    // These defaults apply to every UTMB and UTMZ record, and they are set before loading so the
    // expiry checks below use this configuration's timeouts.
    UTMB::defaultTimespan() = config_->sessionTimeout;
    UTMZ::defaultTimespan() = config_->conversionTimeout;
    if (isVolatile) {
        obj_ = std::make_shared<platform::Object>();
        // Only the dynamic slots of data are copied. so_ stays null, so clearKey and save must
        // return early in volatile mode.
        if (data)
            for (const auto& slot : data->dynamicSlots()) obj_->set(slot->name, slot->value);
        volatile_ = true;
        return;
    }
    so_ = storage ? storage : SharedObjectRecordStorage::open(config_->cookieName(), config_->cookiePath);

    bool saveNeeded = false;
    saveNeeded |= load(utma_, "utma", "UTMA has expired");
    saveNeeded |= load(utmb_, "utmb", "UTMB has expired");
    // A stored utmc is deleted, not loaded, so utmc_ always starts empty.
    if (so_->get("utmc").toBoolean()) {
        so_->remove("utmc");
        saveNeeded = true;
    }
    if (so_->get("utmk").toBoolean()) {
        // utmk is loaded without an expiry check and never causes a save.
        make(utmk_).fromSharedObject(so_->get("utmk"));
        if (debug_ && debug_->verbose())
            debug_->info("found: " + utmk_->toString(false), &VisualDebugMode::geek);
    }
    saveNeeded |= load(utmv_, "utmv", "UTMV has expired");
    saveNeeded |= load(utmz_, "utmz", "UTMZ has expired");
    if (saveNeeded) save();
}

Buffer::~Buffer() = default;

template <class R>
bool Buffer::load(std::unique_ptr<R>& slot, const std::string& key, const char* expiredMessage) {
    const platform::Value stored = so_->get(key);
    // A missing or falsy entry leaves the slot empty. True is returned only when an expired record
    // was removed, which is the sole reason the constructor saves.
    if (!stored.toBoolean()) return false;
    R& record = make(slot);
    record.fromSharedObject(stored);
    if (debug_ && debug_->verbose()) debug_->info("found: " + record.toString(true), &VisualDebugMode::geek);
    if (!record.isExpired()) return false;
    if (debug_ && debug_->verbose()) debug_->warning(expiredMessage, &VisualDebugMode::advanced);
    slot.reset();
    clearKey(key);
    return true;
}

template <class R>
R& Buffer::make(std::unique_ptr<R>& slot, bool withProxy) {
    if (!slot) {
        slot = std::make_unique<R>();
        // Only utmc is made without a proxy, so its changes never reach update or storage.
        if (withProxy) slot->setProxy(this);
    }
    return *slot;
}

UTMA& Buffer::utma() {
    return make(utma_);
}
UTMB& Buffer::utmb() {
    return make(utmb_);
}
UTMC& Buffer::utmc() {
    return make(utmc_, false);
}
UTMK& Buffer::utmk() {
    return make(utmk_);
}
UTMV& Buffer::utmv() {
    return make(utmv_);
}
UTMZ& Buffer::utmz() {
    return make(utmz_);
}

void Buffer::clearKey(const std::string& key) {
    if (volatile_) return;
    so_->remove(key);
}

void Buffer::update(const std::string& name, const platform::ObjectRef& value) {
    // Persistent writes stay in storage memory until save flushes them.
    if (volatile_)
        obj_->set(name, value);
    else
        so_->set(name, value);
}

void Buffer::save() {
    if (volatile_) return;
    // The flush result is only reported; a failed or pending write is not retried.
    switch (so_->flush()) {
        case RecordStorage::FlushStatus::Failed:
            if (debug_) debug_->warning("Error...Could not write SharedObject to disk");
            break;
        case RecordStorage::FlushStatus::Pending:
            if (debug_) debug_->info("Requesting permission to save object...");
            break;
        case RecordStorage::FlushStatus::Flushed:
            if (debug_) debug_->info("Value flushed to disk.");
            break;
    }
}

void Buffer::resetCurrentSession() {
    // Both in-memory session records are dropped, the stored utmb is removed, and the change is
    // flushed.
    utmb_.reset();
    clearKey("utmb");
    utmc_.reset();
    save();
}

void Buffer::updateUTMA(double timestamp) {
    if (debug_ && debug_->verbose())
        debug_->info("updateUTMA( " + platform::numberToString(timestamp) + " )", &VisualDebugMode::advanced);
    UTMA& a = utma();
    // An empty UTMA is left as it is.
    if (a.isEmpty()) return;
    // A NaN count starts at 1 and 3 becomes 4. The previous current time moves to last time before
    // the new timestamp is stored.
    a.setSessionCount(std::isnan(a.sessionCount()) ? 1 : a.sessionCount() + 1);
    a.setLastTime(a.currentTime());
    a.setCurrentTime(timestamp);
}

double Buffer::generateCookiesHash() {
    const std::string text =
        utma().valueOf() + utmb().valueOf() + utmc().valueOf() + utmz().valueOf() + utmv().valueOf();
    return Utils::generateHash(text);
}

bool Buffer::isGenuine() {
    // Without a utmk there is nothing to compare, so the records count as genuine.
    if (!hasUTMK()) return true;
    return utmk_->hash() == generateCookiesHash();
}

void Buffer::clearCookies() {
    // Records are reset in memory only; nothing is saved here, and missing records are created
    // first.
    utma().reset();
    utmb().reset();
    utmc().reset();
    utmz().reset();
    utmv().reset();
    utmk().reset();
}

}  // namespace analytics
