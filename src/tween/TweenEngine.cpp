#include "tween/TweenEngine.h"

#include <cassert>
#include <cmath>

#include "platform/core/Session.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "tween/SimpleTimeline.h"
#include "tween/Tween.h"
#include "tween/TweenPlugin.h"

namespace tween {

namespace {
int listSlot() {
    static const int slot = platform::Object::registerAttachmentSlot();
    return slot;
}
}  // namespace

TweenEngine& TweenEngine::instance() {
    return platform::Session::current().part<TweenEngine>();
}

std::unordered_map<std::string, TweenPluginClass>& TweenEngine::plugins() {
    // Plugin classes are code, not state of a run: activated once, kept by every session's engine.
    static std::unordered_map<std::string, TweenPluginClass> registry;
    return registry;
}

TweenEngine::TweenEngine()
    : root_(std::make_shared<SimpleTimeline>()),
      rootFrames_(std::make_shared<SimpleTimeline>()),
      ticker_(std::make_shared<platform::Shape>()),
      tickEvent_(std::make_shared<platform::Event>("tick")) {
    // The ticker is a display object so the frame loop's enter-frame broadcast drives it (the
    // registry is a part of a lower tier, so it outlives the engine when the session ends).
    updateHandler_ = platform::Function::make([] { TweenEngine::instance().updateRoot(); });
    garbageHandler_ = platform::Function::make([] { TweenEngine::instance().dumpGarbage(); });
}

TweenEngine::~TweenEngine() {
    teardown();
}

void TweenEngine::ensureRoots() {
    if (rootsStarted_) return;
    rootsStarted_ = true;
    rootFrame_ = 0;
    for (SimpleTimeline* r : {rootFrames_.get(), root_.get()}) {
        r->_time = r->_totalTime = r->_rawPrevTime = 0;
        r->_timeScale = 1;
        r->_active = true;
    }
    root_->_startTime = platform::getTimer() / 1000.0;
    rootFrames_->_startTime = 0;
    if (!updateHandlerRegistered_) {
        updateHandlerRegistered_ = true;
        ticker_->addEventListener(platform::Event::ENTER_FRAME, updateHandler_, false, 0, true);
    }
}

void TweenEngine::ensureGarbageHandler() {
    if (garbageHandlerRegistered_) return;
    garbageHandlerRegistered_ = true;
    ticker_->addEventListener(platform::Event::ENTER_FRAME, garbageHandler_, false, -1, true);
}

void TweenEngine::updateRoot() {
    if (!rootsStarted_) return;
    rootFrame_ += 1;
    root_->render((platform::getTimer() / 1000.0 - root_->_startTime) * root_->_timeScale, false, false);
    rootFrames_->render((rootFrame_ - rootFrames_->_startTime) * rootFrames_->_timeScale, false, false);
    // Nothing in the game listens to "tick"; skip building the event when nobody does.
    if (ticker_->hasEventListener("tick")) ticker_->dispatchEvent(tickEvent_);
    releaseDisabled();
    // Animations removed during the walk may go now. Swapping keeps both buffers' capacity, so a
    // steady frame allocates nothing, and a destructor that removes more is harmless.
    std::vector<std::shared_ptr<Animation>> releasing;
    releasing.swap(released_);
    releasing.clear();
    if (released_.capacity() < releasing.capacity()) released_.swap(releasing);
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
    if (!rootsStarted_ || std::fmod(rootFrame_, 60) != 0) return;
    purge();
}

void TweenEngine::disabled(Tween& tween) {
    if (tween._releaseQueued) return;
    tween._releaseQueued = true;
    disabled_.push_back(&tween);
}

void TweenEngine::forget(Tween& tween) {
    std::erase(disabled_, &tween);
}

void TweenEngine::releasePassed(const Animation* next) {
    releaseDisabled(next);
    // The two buffers trade places, so both keep their capacity. What the destructors remove
    // (they may run game code) joins `released_` and stays, like `next`, until the walk passes it.
    passed_.swap(released_);
    for (auto& a : passed_)
        if (a.get() == next) released_.push_back(std::move(a));
    passed_.clear();
}

void TweenEngine::releaseDisabled(const Animation* keep) {
    if (disabled_.empty()) return;
    // Released tweens go after the loop (their destructors may run game code, which may disable
    // more: those wait for the next call).
    std::vector<std::shared_ptr<Tween>> dying;
    dying.swap(purged_);
    releasing_.swap(disabled_);
    for (Tween* t : releasing_) {
        if (t == keep) {
            disabled_.push_back(t);
            continue;
        }
        t->_releaseQueued = false;
        if (!t->_gc) continue;  // enabled again meanwhile
        std::shared_ptr<Tween> held;
        for (auto& state : t->targetStates()) {
            TweenList* list = state.siblings;
            if (!list) continue;
            auto& tweens = list->tweens;
            for (std::size_t j = tweens.size(); j-- > 0;) {
                if (tweens[j].get() != t) continue;
                if (!held) held = std::move(tweens[j]);
                tweens.erase(tweens.begin() + j);
            }
            if (tweens.empty() && list->registryIndex >= 0) emptyLists_.push_back(state.target);
        }
        if (!held) continue;
        if (t->_selfInParams)
            selfHeld_.push_back(std::move(held));
        else
            dying.push_back(std::move(held));
    }
    releasing_.clear();
    dying.clear();
    if (purged_.capacity() < dying.capacity()) purged_.swap(dying);
}

void TweenEngine::purge() {
    releaseDisabled();
    std::vector<std::shared_ptr<Tween>> dying;
    dying.swap(selfHeld_);
    for (auto& t : dying)
        if (t->_gc) t->dropSelfReferences();
    // Dropped targets are released after the walk (their destructors may run game code).
    std::vector<platform::ObjectRef> candidates;
    candidates.swap(emptyLists_);
    std::vector<platform::ObjectRef> dyingTargets;
    for (auto& target : candidates) {
        TweenList* list = findList(target.get());
        if (!list || !list->tweens.empty()) continue;
        dyingTargets.push_back(target);
        unregister(static_cast<std::size_t>(list->registryIndex));
    }
    candidates.clear();
    dyingTargets.clear();
    dying.clear();
}

void TweenEngine::teardown() {
    std::vector<std::shared_ptr<Tween>> doomed;
    std::vector<platform::ObjectRef> targets;
    root_->clearChildren();
    rootFrames_->clearChildren();
    for (auto& target : registry_) {
        TweenList* list = findList(target.get());
        if (!list) continue;
        for (auto& t : list->tweens) {
            t->dropSelfReferences();
            doomed.push_back(std::move(t));
        }
        list->tweens.clear();
        list->registryIndex = -1;
        targets.push_back(target);
    }
    registry_.clear();
    nullTargetList_.registryIndex = -1;
    nullTargetList_.tweens.clear();
    purged_.clear();
    for (Tween* t : disabled_) t->_releaseQueued = false;  // the lists held them; `doomed` does now
    disabled_.clear();
    for (auto& t : selfHeld_) {
        t->dropSelfReferences();
        doomed.push_back(std::move(t));
    }
    selfHeld_.clear();
    emptyLists_.clear();
    if (root_->walking() || rootFrames_->walking()) {
        // A reset from a callback: the walk and the callback's own tween still run; everything
        // goes after the frame.
        for (auto& t : doomed) released_.push_back(std::move(t));
    } else {
        released_.clear();
    }
    doomed.clear();
    targets.clear();
}

void TweenEngine::reset() {
    TweenEngine& e = instance();
    e.teardown();
    e.rootsStarted_ = false;
    e.rootFrame_ = -1;
}

}  // namespace tween
