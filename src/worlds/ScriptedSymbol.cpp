#include "worlds/ScriptedSymbol.h"

#include <cmath>

#include "platform/time/RandomSource.h"

namespace worlds {

ScriptedSymbol::ScriptedSymbol(std::string symbol, const std::vector<FrameScript>& scripts)
    : MovieClip(symbol), symbol_(std::move(symbol)) {
    // The scripts only touch this clip, which owns them: no late call can outlive it.
    for (const auto& script : scripts) addFrameScript(script.frame - 1, [this, script] { run(script); });
}

int ScriptedSymbol::restartFrame(const FrameScript& script, double r) {
    const double v = r * script.n;
    return static_cast<int>(script.kind == FrameScript::Kind::RandomCeiling ? std::ceil(v)
                                                                            : std::floor(v + 0.5));
}

void ScriptedSymbol::run(const FrameScript& script) {
    switch (script.kind) {
        case FrameScript::Kind::Stop:
            stop();
            break;
        case FrameScript::Kind::BackToStart:
            gotoAndStop(1);
            break;
        case FrameScript::Kind::RandomNearest:
        case FrameScript::Kind::RandomCeiling:
            // Frames below 1 play from 1, beyond the last from the last (the clip's own rule).
            gotoAndPlay(restartFrame(script, platform::random()));
            break;
    }
}

}  // namespace worlds
