#pragma once
// What the headless mixer knows of one started channel (kept in the SoundLog).

#include <string>
#include <vector>

namespace platform {

struct SoundRecord {
    std::string name;             // the library class
    int loops = 1;                // plays in all
    double startTime = 0;         // ms into the sound
    double startedAtMs = 0;       // platform clock at play()
    std::vector<double> volumes;  // every volume applied, the first one at play(); back() is current
    double pan = 0;
    bool stopped = false;    // stop() was called
    bool completed = false;  // it played to its end
    double volume() const { return volumes.empty() ? 0 : volumes.back(); }
    bool playing() const { return !stopped && !completed; }
    void pushVolume(double v);
};

}  // namespace platform
