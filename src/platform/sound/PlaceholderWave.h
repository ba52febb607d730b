#pragma once
// The audible stand-in of a library sound: the library holds no recordings, so each sound class
// gets a generated wave, recognisable by its kind and distinct per name (pitch, chord and colour
// come from the name). The kind follows the name: a ring rings with two alternating tones, music
// (or any sound of 20 s and more) is a soft chord, radio, water and rushing sounds are noise, the
// lines of the phone, the talk and the demon a murmur of syllables, and everything else (clicks,
// items, doors) is a short pitched blip. The wave covers the sound's length; a long sound repeats
// a short seamless stretch.

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class ToneKind { Blip, Ring, Chord, Noise, Voice };

ToneKind toneKindOf(std::string_view className, double lengthMs);

class PlaceholderWave {
public:
    // The wave of a library sound class of this length.
    static PlaceholderWave make(std::string_view className, double lengthMs);

    // The mono sample (-1 .. 1) at a sample frame into one play of the sound.
    float at(std::int64_t index) const {
        if (samples_.empty() || index < 0) return 0;
        if (index < static_cast<std::int64_t>(samples_.size()))
            return samples_[static_cast<std::size_t>(index)];
        return periodic_
                   ? samples_[static_cast<std::size_t>(index % static_cast<std::int64_t>(samples_.size()))]
                   : 0.0f;
    }
    ToneKind kind() const { return kind_; }
    // Samples stored; a periodic wave repeats them, another is silent after them.
    std::size_t size() const { return samples_.size(); }
    bool periodic() const { return periodic_; }

private:
    ToneKind kind_ = ToneKind::Blip;
    std::vector<float> samples_;
    bool periodic_ = false;
};

}  // namespace platform
