#pragma once
// The engine's class-level state: the two root timelines, the ticker whose enter-frame event
// drives them, the tween lookup (targets with their tween lists) and the animations released
// during a frame walk. The timelines and tweens use it, so it knows them only by name: each
// operation that works on them is defined with them, the roots and the frame update in
// RootTimelines.cpp, the release of disabled tweens, the purge and the teardown with the
// lookup's other operations in TweenOverwrite.cpp.

#include <memory>
#include <vector>

#include "platform/core/Session.h"
#include "platform/display/Shape.h"
#include "tween/TweenList.h"

namespace tween {

class Animation;
class SimpleTimeline;
class Tween;

class TweenEngine {
public:
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Engine;
    // The engine of the current session (made on first use, torn down when the session ends).
    static TweenEngine& current();
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Roots are created by the first animation (and again after a reset).
    void ensureRoots();
    bool hasRoots() const { return rootsStarted_; }
    SimpleTimeline* rootTimeline() const { return root_.get(); }
    SimpleTimeline* rootFramesTimeline() const { return rootFrames_.get(); }
    double rootFrame() const { return rootFrame_; }

    // The private shape whose enter-frame event drives the engine.
    const platform::ShapeRef& ticker() const { return ticker_; }

    void updateRoot();
    // Every 60th frame: purge().
    void dumpGarbage();
    // Drops disabled tweens from the lookup, and targets left without tweens.
    void purge();
    // A tween was disabled: it leaves its targets' lists at the end of the frame (releaseDisabled).
    void disabled(Tween& tween);
    // Takes the tweens disabled since the last call (and still disabled) out of their targets'
    // lists; the engine's references to them go. Runs after each frame's walk and before a purge.
    // `keep` (the child a walk renders next) stays listed until the next call.
    void releaseDisabled(const Animation* keep = nullptr);
    // Between two children of the outermost walk: lets go of what the walk has passed (disabled or
    // removed animations other than `next`), so that memory is reused while the caches hold it.
    void releasePassed(const Animation* next);
    bool hasReleases() const { return !released_.empty() || !disabled_.empty(); }
    // Walks of timelines under way (nested walks count each).
    int walkDepth = 0;
    // A queued tween is being destroyed.
    void forget(Tween& tween);
    // Registers the purge at the first construction of a tween.
    void ensureGarbageHandler();

    // Tween lookup.
    TweenList& listOf(const platform::ObjectRef& target);
    // The list of a target, or null when it has none (no list is created).
    TweenList* findList(const platform::Object* target) const;
    std::size_t registeredTargetCount() const { return registry_.size(); }

    // Keeps an animation removed from a timeline alive until the current frame walk is over.
    void releaseLater(std::shared_ptr<Animation> animation);

    // Tears every tween down and forgets the roots (tests; and at shutdown, to break the
    // target -> tween list -> tween -> target cycles).
    static void reset();

private:
    void teardown();
    void unregister(std::size_t index);

    std::shared_ptr<SimpleTimeline> root_;
    std::shared_ptr<SimpleTimeline> rootFrames_;
    bool rootsStarted_ = false;
    bool updateHandlerRegistered_ = false;
    bool garbageHandlerRegistered_ = false;
    double rootFrame_ = -1;
    platform::ShapeRef ticker_;
    platform::FunctionRef updateHandler_;
    platform::FunctionRef garbageHandler_;
    platform::EventRef tickEvent_;

    std::vector<platform::ObjectRef> registry_;
    TweenList nullTargetList_;
    std::vector<std::shared_ptr<Animation>> released_;
    std::vector<std::shared_ptr<Animation>> passed_;  // what releasePassed lets go of
    std::vector<std::shared_ptr<Tween>> purged_;
    std::vector<Tween*> disabled_;  // listed, so alive until releaseDisabled takes them out
    std::vector<Tween*> releasing_;
    // Released tweens whose callback parameters hold themselves: the purge puts "{self}" back,
    // as it always did, so a tween restarted before then still finds itself there.
    std::vector<std::shared_ptr<Tween>> selfHeld_;
    // Targets whose lists became empty (or were made empty by a query): the purge drops those
    // still empty.
    std::vector<platform::ObjectRef> emptyLists_;
};

}  // namespace tween
