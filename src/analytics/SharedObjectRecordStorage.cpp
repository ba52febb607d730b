/*
 * Turns the shared object's flush status text into a RecordStorage::FlushStatus.
 */
#include "analytics/SharedObjectRecordStorage.h"

#include "platform/storage/SharedObjectFlushStatus.h"

namespace analytics {

RecordStorage::FlushStatus SharedObjectRecordStorage::flush() {
    const std::string status = so_->flush(0);
    if (status == platform::SharedObjectFlushStatus::FLUSHED) return FlushStatus::Flushed;
    if (status == platform::SharedObjectFlushStatus::PENDING) return FlushStatus::Pending;
    // Any status other than the two known texts, errors included, is reported as Failed.
    return FlushStatus::Failed;
}

}  // namespace analytics
