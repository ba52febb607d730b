#include "analytics/MemoryRecordStorage.h"

namespace analytics {

namespace {
// Copies the keys and, one level down, the stored forms, so later changes do not leak through.
platform::ObjectRef copyData(const platform::ObjectRef& from) {
    auto to = std::make_shared<platform::Object>();
    for (const auto& slot : from->dynamicSlots()) {
        if (slot->value.isObject()) {
            auto inner = std::make_shared<platform::Object>();
            for (const auto& field : slot->value.asObject()->dynamicSlots())
                inner->set(field->name, field->value);
            to->set(slot->name, inner);
        } else {
            to->set(slot->name, slot->value);
        }
    }
    return to;
}
}  // namespace

MemoryRecordStorage::MemoryRecordStorage(const platform::ObjectRef& flushed)
    : data_(copyData(flushed)), flushed_(copyData(flushed)) {}

RecordStorage::FlushStatus MemoryRecordStorage::flush() {
    if (failing_) return FlushStatus::Failed;
    ++flushCount_;
    flushed_ = copyData(data_);
    return FlushStatus::Flushed;
}

}  // namespace analytics
