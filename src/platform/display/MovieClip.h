#pragma once
// A timeline clip. Made from a library clip symbol, it builds the children of its current frame at
// once; a child placed over a span of frames keeps its identity while the playhead stays in the
// span and is built anew after the playhead leaves and comes back. Named timeline children are
// reachable by name and as dynamic properties of the clip (null while out of their span).
//
// Frames are numbered from 1; requests below 1 go to frame 1, above the last frame to the last.
// Frame scripts run once each time the playhead enters their frame: at once inside gotoAndStop,
// gotoAndPlay, nextFrame and prevFrame, and in the frame loop for frames entered by playing and for
// the first frame of a new clip. A script that jumps to its own frame does not run again; a jump to
// another frame from inside a script runs that frame's script after the current one returns.
//
// Code classes that extend a library symbol pass the symbol's name to the constructor: the
// timeline is built before the derived constructor's body runs.

#include <functional>
#include <string_view>

#include "platform/display/ClipDef.h"
#include "platform/display/Sprite.h"
#include "platform/value/Function.h"

namespace platform {

class MovieClip : public Sprite {
public:
    // An empty clip of one frame.
    MovieClip();
    // The clip of a library symbol, its timeline from the session's TimelineBuilder; a missing
    // symbol gives an empty clip and one trace line.
    explicit MovieClip(std::string_view symbol);
    // The clip of a symbol with this timeline (null: an empty clip).
    MovieClip(std::string symbol, ClipDefRef timeline);
    ~MovieClip() override;

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }
    // Label of the current frame or the nearest one before it; "" when none.
    std::string currentLabel() const;
    // Label exactly on the current frame; "" when none.
    std::string currentFrameLabel() const;
    // All labels as FrameLabel objects, by frame.
    ArrayRef currentLabels() const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    // By label; an unknown label writes one trace line and changes nothing.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    // A number (frame) or text (label), as scripts pass them.
    void gotoAndStop(const Value& frame);
    void gotoAndPlay(const Value& frame);
    void nextFrame();
    void prevFrame();

    // A frame script by frame number (from 1), as game classes register them:
    //   onFrame(17, &ruisLayerMC::frame17);
    // The clip owns its scripts, so a member function of the clip is always safe to call.
    void onFrame(int frame, std::function<void()> script) { addFrameScript(frame - 1, std::move(script)); }
    template <class T>
    requires std::is_base_of_v<MovieClip, T>
    void onFrame(int frame, void (T::*method)()) {
        onFrame(frame, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    // Whether entering the frame stops the timeline (the library's "stops").
    bool stopsAt(int frame) const;

    // Frame scripts by frame index (frame number - 1), as the runtime's addFrameScript takes them;
    // a null function removes the script.
    void addFrameScript(int frameIndex, FunctionRef script);
    void addFrameScript(int frameIndex, std::function<void()> script);
    // Pairs of (frame index, function) in one call, as the runtime's addFrameScript takes them.
    void addFrameScript(std::initializer_list<std::pair<int, std::function<void()>>> scripts);

    const ClipDefRef& timeline() const { return timeline_; }
    MovieClip* asMovieClip() override { return this; }

    // --- frame loop ---
    // Starts a new tick of the frame loop (clips moved by code in a tick do not advance in it).
    static void beginTick();
    // Moves a playing clip one frame on (wrapping to 1) unless it was moved or created in this tick
    // or its current frame's script has not run yet.
    void advance();
    bool scriptPending() const { return scriptPending_; }
    // Runs the script of the frame just entered, if it has not run yet.
    void runPendingScript();

private:
    void buildFrom(ClipDefRef timeline);
    void jump(int frame, bool play);
    void enter(int frame);
    void syncTimelineChildren();
    int labelFrame(std::string_view label) const;

    ClipDefRef timeline_;
    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;
    bool runningScript_ = false;
    std::uint64_t movedInTick_;
    std::vector<FunctionRef> scripts_;
    // The instance built for each placement of the symbol, or null while out of its span.
    std::vector<DisplayObjectRef> placed_;
};

using MovieClipRef = std::shared_ptr<MovieClip>;

}  // namespace platform
