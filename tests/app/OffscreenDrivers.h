#pragma once
// The drivers CTest sets for the window tests (see CMakeLists.txt), set here too so that the test
// program run by hand needs no display or sound device.
#include <cstdlib>

inline void useOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 0);
    // SDL's audio driver that consumes the sound without a device: the sound path runs too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
