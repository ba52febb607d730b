#pragma once
// What the runtime reports about itself and the device. The stand-in answers as the mobile
// runtime the game shipped on does (an application sandbox, player type "Desktop", manufacturer
// "Vendor iOS", version "IOS 16,0,0,304"), with the stage size as the screen. Tests and front ends
// may replace the values with `set`.

#include <string>

namespace platform {

struct CapabilityValues {
    std::string language = "en";
    std::string manufacturer = "Vendor iOS";
    std::string os = "iOS";
    std::string playerType = "Desktop";
    std::string version = "IOS 16,0,0,304";
    std::string screenColor = "color";
    double screenResolutionX = 800;
    double screenResolutionY = 480;
    bool isDebugger = false;
    std::string sandboxType = "application";
    // The system's code-page switch and the virtual machine's version.
    bool useCodePage = false;
    std::string vmVersion = "1.4.0";
    // Whether a hosting web page can be scripted (never in an application).
    bool pageScriptAvailable = false;
};

class Capabilities {
public:
    static const CapabilityValues& current();
    // Replaces the reported values; returns the previous ones.
    static CapabilityValues set(CapabilityValues values);
};

}  // namespace platform
