#pragma once
// The input script of the headless runner: one event a line at a frame number, e.g.
//   120 tap 400 300        press and release at a stage point in frame 120
//   130 down 20 20         press
//   131 move 60 20         move
//   140 up 60 20           release
//   150 key 32             a key press by its key code (32 space, 8 backspace, 38 and 40 arrows)
//   200 screenshot a.png   write a screenshot after frame 200 is drawn
//   200 hash               trace the display list's hash after frame 200 (determinism checks)
//   210 deactivate         the application loses focus (210 activate: gets it back)
//   215 seed 7             the random source starts again from this seed (a chance-driven puzzle
//                          then plays out the same whatever ran before it)
//   220 call saveToDisk    an application call, handed to the runner's application as words
// "#" starts a comment; blank lines are skipped. A malformed line is reported with its line
// number (one trace line) and skipped; the rest of the script still runs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InputCommand {
    enum class Kind { Tap, Down, Move, Up, Key, Screenshot, Hash, Activate, Deactivate, Seed, Call };
    int frame = 1;
    Kind kind = Kind::Tap;
    double x = 0, y = 0;
    std::string file;                // screenshot file
    std::vector<std::string> words;  // an application call: its name and arguments
    int line = 0;                    // line in the script
};

class InputScript {
public:
    // Parses a script; `source` names it in messages.
    static InputScript parse(std::string_view text, const std::string& source);
    // Reads a script file; none (and one trace line) when it cannot be read.
    static std::optional<InputScript> load(const std::filesystem::path& file);

    // By frame; commands of one frame in script order.
    const std::vector<InputCommand>& commands() const { return commands_; }

private:
    std::vector<InputCommand> commands_;
};

}  // namespace platform
