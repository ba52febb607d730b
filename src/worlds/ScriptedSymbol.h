#pragma once
// A library symbol whose timeline carries frame scripts: the scripts hold the animation still,
// send it back to its first frame, or restart a looping animation at a random frame so that copies
// of one symbol do not move in step. One class serves every such symbol; the table of scripts by
// symbol is in SymbolScripts.cpp.

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace worlds {

struct FrameScript {
    enum class Kind {
        Stop,           // stop the playhead on this frame
        BackToStart,    // go to frame 1 and stop there
        RandomNearest,  // play on from frame nearest(random x n), halves up
        RandomCeiling,  // play on from frame ceil(random x n)
    };
    int frame;
    Kind kind;
    int n = 0;
};

class ScriptedSymbol : public platform::MovieClip {
public:
    ScriptedSymbol(std::string symbol, const std::vector<FrameScript>& scripts);
    std::string className() const override { return symbol_; }

    // The frame a random restart goes to for a random value r in [0, 1).
    static int restartFrame(const FrameScript& script, double r);

private:
    void run(const FrameScript& script);
    std::string symbol_;
};

}  // namespace worlds
