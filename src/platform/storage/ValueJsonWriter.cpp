#include "platform/storage/ValueJsonWriter.h"

#include "platform/storage/ValueSnapshot.h"

namespace platform {

ValueJsonOutput writeValueJson(const Object& root, std::size_t sizeHint) {
    ValueSnapshotter snapshotter(false);
    const ValueSnapshot snapshot = snapshotter.take(root);
    return {snapshot.text(sizeHint), snapshot.hadCycle()};
}

}  // namespace platform
