/*
 * Keeps the engine of the session, the tween lists hung on targets and the registry that counts
 * them, and the buffers that let go of animations passed during a frame walk. A target's list is
 * made in its attachment slot on first lookup and joins the registry once. `unregister` keeps the
 * registry dense by moving the last target into the freed place, so each registered list's
 * registryIndex must equal its position. Every null target shares the engine's own list.
 */
#include "tween/TweenEngine.h"

#include <cassert>
#include <cmath>

#include "platform/core/Session.h"
#include "platform/display/Shape.h"

namespace tween {

namespace {
// The slot is registered on the first call and then shared by the list of every target.
int listSlot() {
    static const int slot = platform::Object::registerAttachmentSlot();
    return slot;
}
}  // namespace

TweenEngine& TweenEngine::current() {
    return platform::Session::current().part<TweenEngine>();
}

TweenEngine::~TweenEngine() {
    teardown();
}

void TweenEngine::ensureGarbageHandler() {
    if (garbageHandlerRegistered_) return;
    garbageHandlerRegistered_ = true;
    // The flag keeps this to one listener per engine, however many tweens are built.
    ticker_->addEventListener(platform::Event::ENTER_FRAME, garbageHandler_, false, -1, true);
}

void TweenEngine::releaseLater(std::shared_ptr<Animation> animation) {
    if (animation) released_.push_back(std::move(animation));
}

TweenList& TweenEngine::listOf(const platform::ObjectRef& target) {
    TweenList* list = nullptr;
    if (!target) {
        list = &nullTargetList_;
    } else {
        list = static_cast<TweenList*>(target->attachment(listSlot()));
        if (!list) {
            auto made = std::make_unique<TweenList>();
            list = made.get();
            target->setAttachment(listSlot(), std::move(made));
        }
    }
    // A list can stay on its target while unregistered (index -1) after a purge or teardown; a
    // lookup registers it again, and a list that is still empty is noted so the next purge can
    // drop it again.
    if (list->registryIndex < 0) {
        list->registryIndex = static_cast<int>(registry_.size());
        registry_.push_back(target);
        if (list->tweens.empty()) emptyLists_.push_back(target);
    }
    return *list;
}

TweenList* TweenEngine::findList(const platform::Object* target) const {
    if (!target)
        return nullTargetList_.registryIndex >= 0 ? const_cast<TweenList*>(&nullTargetList_) : nullptr;
    auto* list = static_cast<TweenList*>(target->attachment(listSlot()));
    return list && list->registryIndex >= 0 ? list : nullptr;
}

void TweenEngine::unregister(std::size_t index) {
    TweenList* list = findList(registry_[index].get());
    if (list) list->registryIndex = -1;
    // The last target fills the freed place and its list takes the new index; removing the last
    // entry needs only the pop.
    if (index + 1 != registry_.size()) {
        registry_[index] = std::move(registry_.back());
        if (TweenList* moved = findList(registry_[index].get()))
            moved->registryIndex = static_cast<int>(index);
        else if (!registry_[index])
            nullTargetList_.registryIndex = static_cast<int>(index);
    }
    registry_.pop_back();
}

void TweenEngine::dumpGarbage() {
    // Only every 60th root frame purges (frames 0, 60, 120, ...), and nothing is purged before the
    // roots start.
    if (!rootsStarted_ || std::fmod(rootFrame_, 60) != 0) return;
    purge();
}

void TweenEngine::forget(Tween& tween) {
    // Every occurrence goes, so releaseDisabled never reaches a destroyed tween.
    std::erase(disabled_, &tween);
}

void TweenEngine::releasePassed(const Animation* next) {
    releaseDisabled(next);
    // The two buffers trade places, so both keep their capacity. What the destructors remove
    // (they may run game code) joins `released_` and stays, like `next`, until the walk passes it.
    passed_.swap(released_);
    // Only `next` survives. For example, with A, next and B passed, A and B are destroyed by the
    // clear and next goes back to `released_`.
    for (auto& a : passed_)
        if (a.get() == next) released_.push_back(std::move(a));
    passed_.clear();
}

void TweenEngine::reset() {
    TweenEngine& e = current();
    e.teardown();
    e.rootsStarted_ = false;
    e.rootFrame_ = -1;
}

}  // namespace tween
