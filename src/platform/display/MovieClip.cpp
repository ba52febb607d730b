/*
 * Builds and runs timeline clips. A constructor finds or receives a ClipDef, and buildFrom sizes
 * the per-frame script table and the placement slots from it, then builds the children of frame 1.
 * Code moves the playhead through jump (goto, nextFrame, prevFrame), and the frame loop moves it
 * through advance. Both go through enter, which sets the frame, marks its script pending and syncs
 * the timeline children; jump then calls runPendingScript at once, while advance leaves that call
 * to the loop. Per-session counters hold the tick used to hold back clips moved in the current
 * tick, and the nesting depth of timeline builds.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameCall.h"
#include "platform/core/ScopedFlag.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/FrameLabel.h"
#include "platform/display/TextField.h"
#include "platform/display/TimelineBuilder.h"

namespace platform {

namespace {
struct TimelineCounters {
    static constexpr SessionTier kSessionTier = SessionTier::Display;
    // Frames begun; a clip moved by code in this frame does not advance in it.
    std::uint64_t tick = 0;
    // Nesting of timeline builds; a symbol that contains itself stops here.
    int buildDepth = 0;
};
// Read from the current Session, so the tick and the depth belong to whichever session is current
// at the call.
TimelineCounters& counters() {
    return Session::current().part<TimelineCounters>();
}
// Once this many nested syncTimelineChildren calls are open, the innermost one still removes
// leaving children but adds none.
constexpr int kMaxBuildDepth = 32;
// A script loop (frame A jumps to B, B jumps to A, ...) stops after this many scripts in one call.
constexpr int kMaxScriptChain = 1000;
}  // namespace

// Built once on first use and chained to Object's table; both properties have only getters, so
// scripts can read them but not write them.
const PropertyTable& FrameLabel::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.add("name", {[](const Object& o) { return Value(static_cast<const FrameLabel&>(o).name()); }});
        t.add("frame", {[](const Object& o) { return Value(static_cast<const FrameLabel&>(o).frame()); }});
        return t;
    }();
    return table;
}

// Clips whose movedInTick_ holds an older value than the new tick may advance again.
void MovieClip::beginTick() {
    ++counters().tick;
}

// Starting movedInTick_ at the current tick keeps a clip from advancing in the tick that created
// it. The single script slot matches the single frame.
MovieClip::MovieClip() : movedInTick_(counters().tick) {
    scripts_.resize(1);
}

// The symbol name is set even when no timeline is found, so className still reports the symbol.
// Without a builder, timeline stays null and the clip is empty.
MovieClip::MovieClip(std::string_view symbol) : movedInTick_(counters().tick) {
    const TimelineBuilder* builder = TimelineBuilder::current();
    ClipDefRef timeline = builder ? builder->timelineOf(symbol) : nullptr;
    setSymbolName(std::string(symbol));
    if (!timeline) {
        trace("library: no clip symbol \"" + std::string(symbol) + "\"");
        scripts_.resize(1);
        return;
    }
    buildFrom(std::move(timeline));
}

// Unlike the string_view constructor, a null timeline leaves the symbol name unset, so className
// returns "MovieClip".
MovieClip::MovieClip(std::string symbol, ClipDefRef timeline) : movedInTick_(counters().tick) {
    if (!timeline) {
        scripts_.resize(1);
        return;
    }
    setSymbolName(std::move(symbol));
    buildFrom(std::move(timeline));
}

MovieClip::~MovieClip() = default;

std::string MovieClip::className() const {
    // A code class of a symbol is named like the symbol, also when the library lacks it.
    return symbolName().empty() ? "MovieClip" : symbolName();
}

// binary_search needs timeline_->stops sorted ascending.
bool MovieClip::stopsAt(int frame) const {
    return timeline_ && std::binary_search(timeline_->stops.begin(), timeline_->stops.end(), frame);
}

void MovieClip::buildFrom(ClipDefRef timeline) {
    timeline_ = std::move(timeline);
    // A definition with 0 or fewer frames still gives one frame, so frame clamping and
    // scripts_[currentFrame_ - 1] stay in range.
    totalFrames_ = std::max(1, timeline_->frames);
    scripts_.resize(totalFrames_);
    // One slot per placement, all null until syncTimelineChildren builds the children of frame 1
    // below.
    placed_.resize(timeline_->children.size());
    for (auto& s : timeline_->shapes) graphics().add(s);
    syncTimelineChildren();
}

// --- labels ---

int MovieClip::labelFrame(std::string_view label) const {
    // 0 means "not found", because frames start at 1. When several labels share a name, the first
    // one in list order wins.
    if (!timeline_) return 0;
    for (auto& l : timeline_->labels)
        if (l.name == label) return l.frame;
    return 0;
}

// Keeps the last label in list order with frame <= current. For example, with labels a@1 and b@5
// at frame 7 it returns "b". This is the nearest earlier label only when the labels are listed by
// frame.
std::string MovieClip::currentLabel() const {
    std::string found;
    if (timeline_)
        for (auto& l : timeline_->labels)
            if (l.frame <= currentFrame_) found = l.name;
    return found;
}

std::string MovieClip::currentFrameLabel() const {
    if (timeline_)
        for (auto& l : timeline_->labels)
            if (l.frame == currentFrame_) return l.name;
    return {};
}

ArrayRef MovieClip::currentLabels() const {
    // Returns a new array on each call, in the timeline's label order.
    auto a = std::make_shared<Array>();
    if (timeline_)
        for (auto& l : timeline_->labels) a->push(Value(std::make_shared<FrameLabel>(l.name, l.frame)));
    return a;
}

// --- playhead ---

void MovieClip::gotoAndStop(std::string_view label) {
    // A label at frame 0 would also count as missing here.
    if (int f = labelFrame(label))
        jump(f, false);
    else
        trace("gotoAndStop: " + className() + " has no frame label \"" + std::string(label) + "\"");
}

void MovieClip::gotoAndPlay(std::string_view label) {
    if (int f = labelFrame(label))
        jump(f, true);
    else
        trace("gotoAndPlay: " + className() + " has no frame label \"" + std::string(label) + "\"");
}

namespace {
// NaN maps to 1. Truncation goes toward zero, and the clamp keeps the int cast in range,
// infinities included: 3.7 gives 3 and -2.5 gives -2. jump later clamps the result to [1,
// totalFrames_].
int frameFromNumber(double d) {
    if (std::isnan(d)) return 1;
    return static_cast<int>(std::clamp(std::trunc(d), -1e9, 1e9));
}
}  // namespace

void MovieClip::gotoAndStop(const Value& frame) {
    // A string that parses as a number is a frame number ("3" goes to frame 3). Any other string
    // is a label.
    if (frame.isString()) {
        double n = stringToNumber(frame.asString());
        if (std::isnan(n)) return gotoAndStop(std::string_view(frame.asString()));
        return jump(frameFromNumber(n), false);
    }
    jump(frameFromNumber(frame.toNumber()), false);
}

void MovieClip::gotoAndPlay(const Value& frame) {
    if (frame.isString()) {
        double n = stringToNumber(frame.asString());
        if (std::isnan(n)) return gotoAndPlay(std::string_view(frame.asString()));
        return jump(frameFromNumber(n), true);
    }
    jump(frameFromNumber(frame.toNumber()), true);
}

void MovieClip::nextFrame() {
    // At the last frame this jumps to the current frame. That still stops playing but re-enters
    // nothing.
    jump(std::min(currentFrame_ + 1, totalFrames_), false);
}
void MovieClip::prevFrame() {
    jump(std::max(currentFrame_ - 1, 1), false);
}

void MovieClip::jump(int frame, bool play) {
    // playing_ and movedInTick_ are set before the same-frame check. A goto to the current frame
    // therefore still changes play state and holds the clip this tick, but it neither re-syncs
    // children nor reruns the script.
    playing_ = play;
    movedInTick_ = counters().tick;
    // For example, with 10 frames, 15 goes to 10 and -2 goes to 1.
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame == currentFrame_) return;
    enter(frame);
    runPendingScript();
}

void MovieClip::enter(int frame) {
    currentFrame_ = frame;
    // Children are synced before any script runs, so the script sees the children of its frame.
    scriptPending_ = true;
    syncTimelineChildren();
}

void MovieClip::advance() {
    // A clip holds still while its entered frame's script has not run, while it was moved or
    // created this tick, or while it has only one frame. At the last frame it wraps: frame 5 of 5
    // goes to 1.
    if (!playing_ || scriptPending_ || movedInTick_ == counters().tick || totalFrames_ <= 1) return;
    enter(currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1);
}

void MovieClip::runPendingScript() {
    // A jump made from inside a script leaves scriptPending_ set. The outer while loop then runs
    // the new frame's script after the current one returns.
    if (runningScript_) return;  // the running script's caller picks up the new frame
    // A strong reference keeps the clip alive if a script drops its last owner. It is null when
    // the clip is not owned by a shared_ptr.
    auto keepAlive = weak_from_this().lock();
    int chain = 0;
    while (scriptPending_) {
        scriptPending_ = false;
        // Stops apply on entry even to frames without a script, and before the script runs, so a
        // play() inside the script wins.
        if (stopsAt(currentFrame_)) playing_ = false;
        FunctionRef script = scripts_[currentFrame_ - 1];
        // A frame with no script ends the loop; its pending flag is already cleared.
        if (!script) break;
        // chain counts the scripts run by this call, so the 1001st script in one loop is not run.
        if (++chain > kMaxScriptChain) {
            trace("frame scripts of " + className() + " keep jumping between frames; stopped");
            break;
        }
        // runningScript_ stays set while the script runs, so nested jumps hand back to this loop.
        ScopedFlag running(runningScript_);
        // Copied before the call because the script may move the playhead, and the label must name
        // the frame whose script ran.
        const int frame = currentFrame_;
        callGameCode([&] { return "frame " + std::to_string(frame) + " script of " + traceLabel(this); },
                     [&] { script->call(); });
    }
}

void MovieClip::addFrameScript(int frameIndex, FunctionRef script) {
    // Out-of-range indices are ignored without a trace. Index 0 is frame 1.
    if (frameIndex < 0 || frameIndex >= totalFrames_) return;
    scripts_[frameIndex] = std::move(script);
}

void MovieClip::addFrameScript(int frameIndex, std::function<void()> script) {
    // An empty std::function becomes null and so removes the script.
    addFrameScript(frameIndex, script ? Function::make(std::move(script)) : nullptr);
}

void MovieClip::addFrameScript(std::initializer_list<std::pair<int, std::function<void()>>> scripts) {
    // Pairs are applied in order, so a repeated index keeps its last function.
    for (auto& [index, fn] : scripts) addFrameScript(index, fn);
}

// --- timeline children ---

namespace {

// Where the children that enter in one sync go. A timeline child enters below the first timeline
// child (in display order) of a later placement, else above the last timeline child of an earlier
// one, else at the bottom. Entering placements come in ascending order, so each one lands right
// below the first child of a later placement found at the start, or above the last timeline child,
// shifted by those entered before it: worked out once per sync, each position is then a binary
// search. When anything else changes the child list in between (code run by a child's constructor
// or by the events of its addition), the positions are worked out again from the list as it is.
class EnteringChildren {
public:
    // Holds references only, so it must not outlive the clip or its placed_ vector.
    EnteringChildren(const DisplayObjectContainer& clip, const std::vector<DisplayObjectRef>& placed)
        : clip_(clip), placed_(placed) {}

    // For example, timeline children at display positions 0, 2 and 5 with placements 3, 1 and 4
    // give highestSoFar 3, 3, 4. Placement 2 finds 3 first and gets position 0. Then placement 5
    // finds nothing later, so it gets 5 + 1 plus 1 already entered, which is 7. With no timeline
    // children at all, the base is the bottom.
    int indexFor(std::size_t placement) {
        if (!current_ || clip_.childListVersion() != version_) prepare();
        const auto later = std::upper_bound(highestSoFar_.begin(), highestSoFar_.end(), placement);
        const int base = later != highestSoFar_.end() ? positions_[later - highestSoFar_.begin()]
                         : positions_.empty()         ? 0
                                                      : positions_.back() + 1;
        return base + entered_;
    }
    // After the child went in at indexFor's position: the positions hold while nothing else moved.
    void entered(std::uint64_t versionBefore) {
        ++entered_;
        version_ = versionBefore + 1;
        current_ = clip_.childListVersion() == version_;
    }

private:
    // Maps each placed instance to its placement index, then scans the children bottom-up,
    // skipping children the timeline did not place. entered_ resets because the fresh positions
    // already count earlier entries.
    void prepare() {
        std::unordered_map<const DisplayObject*, std::size_t> placementOf;
        placementOf.reserve(placed_.size());
        for (std::size_t p = 0; p < placed_.size(); ++p)
            if (placed_[p]) placementOf.emplace(placed_[p].get(), p);
        positions_.clear();
        highestSoFar_.clear();
        const auto& kids = clip_.children();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            auto it = placementOf.find(kids[i].get());
            if (it == placementOf.end()) continue;
            positions_.push_back(static_cast<int>(i));
            highestSoFar_.push_back(highestSoFar_.empty() ? it->second
                                                          : std::max(highestSoFar_.back(), it->second));
        }
        entered_ = 0;
        version_ = clip_.childListVersion();
        current_ = true;
    }

    const DisplayObjectContainer& clip_;
    const std::vector<DisplayObjectRef>& placed_;
    // Display positions of the timeline children, bottom first, and the highest placement among
    // them up to each one (ascending, for the search of the first later one).
    std::vector<int> positions_;
    std::vector<std::size_t> highestSoFar_;
    int entered_ = 0;
    std::uint64_t version_ = 0;
    bool current_ = false;
};

}  // namespace

void MovieClip::syncTimelineChildren() {
    if (!timeline_) return;
    const auto& placements = timeline_->children;
    // Leaving first, then entering, as the runtime does.
    {
        // The block ends leaving's lifetime before any child enters.
        Removals leaving(*this);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const auto& p = placements[i];
            // A lastFrame of 0 or less runs the span to the last frame. For example, firstFrame 3
            // and lastFrame 0 in a 10-frame clip covers frames 3 to 10.
            int last = p.lastFrame > 0 ? p.lastFrame : totalFrames_;
            bool inSpan = currentFrame_ >= p.firstFrame && currentFrame_ <= last;
            if (inSpan || !placed_[i]) continue;
            DisplayObjectRef gone = std::move(placed_[i]);
            // Clearing the slot makes a later return into the span build a new instance.
            placed_[i] = nullptr;
            // The named slot is cleared only while it still holds this instance, so a value that
            // code stored there since is kept.
            if (!p.name.empty())
                if (auto* s = findSlot(p.name); s && s->value.as<DisplayObject>() == gone)
                    s->value = Value(nullptr);
            leaving.remove(gone);
        }
    }
    // Checked after the removals, so children still leave at the depth limit. Depth restores the
    // count on every return below.
    if (counters().buildDepth >= kMaxBuildDepth) {
        trace("library: symbol " + symbolName() + " nests too deep (does it contain itself?)");
        return;
    }
    struct Depth {
        Depth() { ++counters().buildDepth; }
        ~Depth() { --counters().buildDepth; }
    } depth;
    EnteringChildren entering(*this, placed_);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto& p = placements[i];
        int last = p.lastFrame > 0 ? p.lastFrame : totalFrames_;
        bool inSpan = currentFrame_ >= p.firstFrame && currentFrame_ <= last;
        if (!inSpan || placed_[i]) continue;
        DisplayObjectRef child;
        if (!p.symbol.empty()) {
            const TimelineBuilder* builder = TimelineBuilder::current();
            child = builder ? builder->createChild(p.symbol) : nullptr;
            // The slot stays null, so an unknown symbol is tried again at each later sync in its
            // span.
            if (!child) {
                trace("library: " + symbolName() + " places unknown symbol \"" + p.symbol + "\"");
                continue;
            }
        } else if (p.hasText) {
            auto t = std::make_shared<TextField>();
            t->setText(p.text.text);
            t->setFontSize(p.text.size);
            t->setBoxSize(p.text.width, p.text.height);
            t->setTextColor(p.text.color);
            child = t;
        } else {
            auto c = std::make_shared<MovieClip>();
            for (auto& s : p.shapes) c->graphics().add(s);
            child = c;
        }
        if (!p.name.empty()) child->setName(p.name);
        child->setX(p.x);
        child->setY(p.y);
        child->setScaleX(p.scaleX);
        child->setScaleY(p.scaleY);
        child->setRotation(p.rotation);
        child->setAlpha(p.alpha);
        child->setVisible(p.visible);
        // The slot and the name are set before addChildAt, so code run by the addition can already
        // reach the child by name.
        placed_[i] = child;
        if (!p.name.empty()) slot(p.name)->value = Value(child);
        const int index = entering.indexFor(i);
        // The version is taken right before the insert, so entered can tell whether anything
        // besides this insert changed the list.
        const std::uint64_t version = childListVersion();
        addChildAt(child, index);
        entering.entered(version);
    }
}

// --- declared properties ---

const PropertyTable& MovieClip::classProperties() {
    using M = MovieClip;
    // Chained to Sprite's table. currentFrame and totalFrames also get number getters. The label
    // getters turn "" into null. Every property here is read-only.
    static const PropertyTable table = [] {
        PropertyTable t(&Sprite::classProperties());
        PropertyAccessor cf, tf;
        cf.get = [](const Object& o) { return Value(static_cast<const M&>(o).currentFrame()); };
        cf.getNumber = [](const Object& o) {
            return static_cast<double>(static_cast<const M&>(o).currentFrame());
        };
        tf.get = [](const Object& o) { return Value(static_cast<const M&>(o).totalFrames()); };
        tf.getNumber = [](const Object& o) {
            return static_cast<double>(static_cast<const M&>(o).totalFrames());
        };
        t.add("currentFrame", cf);
        t.add("totalFrames", tf);
        t.add("isPlaying", {[](const Object& o) { return Value(static_cast<const M&>(o).isPlaying()); }});
        t.add("currentLabel", {[](const Object& o) {
                  auto l = static_cast<const M&>(o).currentLabel();
                  return l.empty() ? Value(nullptr) : Value(l);
              }});
        t.add("currentFrameLabel", {[](const Object& o) {
                  auto l = static_cast<const M&>(o).currentFrameLabel();
                  return l.empty() ? Value(nullptr) : Value(l);
              }});
        t.add("currentLabels",
              {[](const Object& o) { return Value(static_cast<const M&>(o).currentLabels()); }});
        return t;
    }();
    return table;
}

}  // namespace platform
