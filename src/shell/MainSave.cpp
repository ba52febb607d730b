// The document's side of the save record: memory operations and the disk.
#include "platform/core/Trace.h"
#include "platform/storage/SharedObjectFlushStatus.h"
#include "shell/Main.h"
#include "shell/SaveRecordValidator.h"

namespace shell {

using platform::Value;

void Main::resetGame(bool save, int level) {
    if (level >= SaveRecord::kLevels) {
        platform::trace("resetGame: no level " + std::to_string(level));
        return;
    }
    record_.reset(level);
    if (save) saveToDiskAndWait();
}

void Main::loadFromDisk() {
    if (gameLoaded_) return;
    const auto& data = saveDataObject_->data();
    const auto check = SaveRecordValidator::check(*data);
    switch (check.verdict) {
        case SaveRecordValidator::Verdict::FirstRun:
            break;
        case SaveRecordValidator::Verdict::Valid:
            record_.takeFrom(*data);
            break;
        case SaveRecordValidator::Verdict::Invalid:
            // Moved aside (one trace line), never overwritten; the game starts fresh.
            saveDataObject_->discardStored("save record unusable: " + check.problem);
            break;
    }
    // A save asked for during the preloader reads the record before any reset made the levels:
    // without a record on disk the game starts with fresh ones all the same.
    if (!record_.complete()) record_.reset(-1);
    gameLoaded_ = true;
}

void Main::saveToDisk() {
    writeSave(false);
}

void Main::saveToDiskAndWait() {
    writeSave(true);
}

void Main::writeSave(bool wait) {
    if (!gameLoaded_) {
        loadFromDisk();
        return;
    }
    record_.storeInto(*saveDataObject_->data());
    // Traced on the game's thread when the outcome is collected; touches nothing of the game. Said
    // once when saving starts failing: the stored object counts the failures until it works again.
    saveDataObject_->flushInBackground([stored = std::weak_ptr(saveDataObject_)](const std::string& status) {
        const auto object = stored.lock();
        if (status != platform::SharedObjectFlushStatus::FLUSHED &&
            (!object || object->failedSavesInARow() == 1))
            platform::trace("save not written (" + status + "); the progress stays in memory");
    });
    if (wait) saveDataObject_->waitForFlushes();
}

namespace {
// A part to store, or the record's "unchanged" marker (also for a view made of nothing).
template <class View>
Value partOf(const std::optional<View>& view) {
    return view && view->array() ? Value(view->array()) : Value(Document::kUnchanged);
}
}  // namespace

void Main::saveGame(int level, const std::optional<ItemStateGrid>& items,
                    const std::optional<WorldStateGrid>& world, const std::optional<InventoryList>& inventory,
                    int lastView) {
    record_.saveGame(gameID_, Value(level), partOf(items), partOf(world), partOf(inventory), Value(lastView));
}

void Main::saveOtherLevel(int level, int view, int item, int state) {
    record_.saveOtherLevel(Value(level), Value(view), Value(item), Value(state));
}

}  // namespace shell
