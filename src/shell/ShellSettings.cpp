/*
 * Builds the default shell settings and keeps the installed copy as a part of the current session
 * at the game tier. current reads that copy, and install replaces it whole. Because the part
 * starts from defaults(), a session that installs nothing sees the defaults.
 */
#include "shell/ShellSettings.h"

#include "platform/core/Session.h"

namespace shell {

namespace {

// Builds four link strings for one game name; the first and the last share one base.
std::array<std::string, 4> gameLinks(const std::string& game) {
    const std::string base = "https://www.example.com/games/" + game;
    return {base, "https://play.example.com/store/apps/" + game, "https://apps.example.com/app/" + game,
            base + "/walkthrough"};
}

std::array<std::string, 4> adUnits(int game) {
    // The service's prefix, 16 digits, "/", 10 digits.
    const std::string publisher = "ca-app-pub-000000000000000" + std::to_string(game);
    return {publisher + "/1000000001", publisher + "/1000000002", publisher + "/1000000003",
            publisher + "/1000000004"};
}

// The settings in use are a part of the session: a run starts from the defaults, and its end forgets
// what the executable or a test installed.
struct InstalledSettings {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    ShellSettings settings = ShellSettings::defaults();
};

ShellSettings& installedSettings() {
    // Returns a reference into the session in use, so current and install act on the same copy.
    return platform::Session::current().part<InstalledSettings>().settings;
}

}  // namespace

ShellSettings ShellSettings::defaults() {
    ShellSettings s;
    // The list has eight entries: entry 0 is the number 0 and the rest are texts, and entries 2
    // and 7 are equal.
    s.trackingArray = {platform::Value(0), "UA-10000001-1", "UA-10000002-1", "UA-10000003-1",
                       "UA-10000004-1",    "UA-10000005-1", "UA-10000006-1", "UA-10000002-1"};
    const std::string home = "https://www.example.com/";
    s.urlArray.push_back({home, home, home, home});
    // Entry 0 is the home link four times and entries 1 to 6 belong to the games, so
    // urlArray[game] gives that game's links.
    for (int game = 1; game <= 6; ++game) s.urlArray.push_back(gameLinks("game" + std::to_string(game)));
    s.socialArray = {home, "https://social-one.example.com/studio", "https://social-two.example.com/studio"};
    s.adUnitArrays.resize(8);
    // Entries 0 and 7 are left default-constructed; only games 1 to 6 get ad units.
    for (int game = 1; game <= 6; ++game) s.adUnitArrays[game] = adUnits(game);
    s.prasqHome = "https://portal-one.example.com/";
    s.prasqSocial1 = "https://social-one.example.com/portal-one";
    s.prasqMoreGames = "https://portal-one.example.com/more-games";
    s.prasqGame1 = "https://portal-one.example.com/games/game1";
    s.prasqGame2 = "https://portal-one.example.com/games/game2";
    s.sulveringHome = "https://portal-two.example.com/";
    s.endAbout = "https://www.example.com/about";
    return s;
}

const ShellSettings& ShellSettings::current() {
    return installedSettings();
}

void ShellSettings::install(ShellSettings settings) {
    // The settings are taken by value and moved in, so the caller's object is not shared with the
    // session.
    installedSettings() = std::move(settings);
}

}  // namespace shell
