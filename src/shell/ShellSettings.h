#pragma once
// The shell's configuration: the platform code, the per-game tables of links, tracking accounts
// and advertising units, the portal build flags and the portal addresses. The values shipped here
// are placeholders of the right form; a build installs its own with ShellSettings::install.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace shell {

struct ShellSettings {
    // 0 web, 1 Android, 2 iOS, -1 and -2 the mobile platforms without advertisements.
    int onMobile = 2;

    // Per game number 0 to 7: 0 (no account) or an account "UA-<digits>-<digits>".
    std::vector<platform::Value> trackingArray;
    // Per game number 0 to 6: web page, Android store page, iOS store page, walkthrough.
    std::vector<std::array<std::string, 4>> urlArray;
    // Studio home, first social network page, second social network page.
    std::array<std::string, 3> socialArray;
    // Advertising tables of game numbers 1 to 6 (index = game number; none for 0 and 7):
    // iOS interstitial unit, iOS start identifier, Android interstitial unit, Android start identifier.
    std::vector<std::optional<std::array<std::string, 4>>> adUnitArrays;

    // Portal builds (all off in this build).
    bool PRASQGAMES = false;
    bool SULVERINGGAMES = false;
    bool DRUMSEK = false;
    bool WUX = false;
    std::string prasqHome;
    std::string prasqSocial1;
    std::string prasqMoreGames;
    std::string prasqGame1;
    std::string prasqGame2;
    std::string sulveringHome;
    // The page the end screen's about button opens.
    std::string endAbout;

    // The shipped placeholder configuration.
    static ShellSettings defaults();
    // The configuration of the session (the defaults until one is installed; the session's end
    // brings the defaults back).
    static const ShellSettings& current();
    static void install(ShellSettings settings);
};

}  // namespace shell
