/*
 * Parses an input script: one command per line as "<frame> <event> ...", with '#' starting a
 * comment. words splits a line, and parseLine checks the verb and its argument count and fills an
 * InputCommand. A bad line is traced with its source and line number and skipped, never fatal. The
 * commands are then stably sorted by frame, so the runner can walk them with one index.
 */
#include "platform/runtime/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Trace.h"

namespace platform {

namespace {
// Space, tab and '\r' all separate words, so CRLF files parse like LF files.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be consumed and fit in an int, so "12a" and "99999999999" are both rejected.
bool toInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// from_chars takes no leading '+' or spaces, and isfinite rejects "inf" and "nan", so every
// coordinate is a finite number.
bool toNumber(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Parses one line without its comment; returns the fault, or "" when the line is good.
std::string parseLine(const std::vector<std::string_view>& w, InputCommand& cmd) {
    // A line needs at least a frame and an event.
    if (w.size() < 2) return "expected \"<frame> <event> ...\"";
    if (!toInt(w[0], cmd.frame) || cmd.frame < 1)
        return "frame \"" + std::string(w[0]) + "\" is not a whole number from 1";
    std::string_view verb = w[1];
    if (verb == "screenshot") {
        if (w.size() != 3) return "screenshot takes one file name";
        cmd.kind = InputCommand::Kind::Screenshot;
        cmd.file = std::string(w[2]);
        return {};
    }
    if (verb == "hash") {
        if (w.size() != 2) return "hash takes nothing";
        cmd.kind = InputCommand::Kind::Hash;
        return {};
    }
    if (verb == "activate" || verb == "deactivate") {
        if (w.size() != 2) return std::string(verb) + " takes nothing";
        cmd.kind = verb == "activate" ? InputCommand::Kind::Activate : InputCommand::Kind::Deactivate;
        return {};
    }
    if (verb == "key") {
        int code = 0;
        if (w.size() != 3 || !toInt(w[2], code) || code < 0) return "key takes a key code";
        cmd.kind = InputCommand::Kind::Key;
        // The code is kept in the double x, which delivery casts back.
        cmd.x = code;
        return {};
    }
    if (verb == "seed") {
        int seed = 0;
        if (w.size() != 3 || !toInt(w[2], seed) || seed < 0) return "seed takes a whole number from 0";
        cmd.kind = InputCommand::Kind::Seed;
        cmd.x = seed;
        return {};
    }
    if (verb == "call") {
        if (w.size() < 3) return "call takes a name and its arguments";
        cmd.kind = InputCommand::Kind::Call;
        // The first word is the call's name and the rest are its arguments, all kept as text.
        for (std::size_t i = 2; i < w.size(); ++i) cmd.words.emplace_back(w[i]);
        return {};
    }
    if (verb == "tap")
        cmd.kind = InputCommand::Kind::Tap;
    else if (verb == "down")
        cmd.kind = InputCommand::Kind::Down;
    else if (verb == "move")
        cmd.kind = InputCommand::Kind::Move;
    else if (verb == "up")
        cmd.kind = InputCommand::Kind::Up;
    else
        return "unknown event \"" + std::string(verb) +
               "\" (tap, down, move, up, key, screenshot, hash, activate, deactivate, seed, call)";
    // Pointer events take exactly an x and a y; extra words make the line invalid.
    if (w.size() != 4) return std::string(verb) + " takes x and y";
    if (!toNumber(w[2], cmd.x) || !toNumber(w[3], cmd.y)) return "x and y must be numbers";
    return {};
}
}  // namespace

InputScript InputScript::parse(std::string_view text, const std::string& source) {
    InputScript script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // `<=` reads a last line with no trailing newline. Text ending in '\n' yields one empty extra
    // line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // '#' cuts the line anywhere, including inside a screenshot file name.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        // Blank and comment-only lines still count toward the line numbers in fault messages.
        if (w.empty()) continue;
        InputCommand cmd;
        cmd.line = lineNumber;
        std::string fault = parseLine(w, cmd);
        if (!fault.empty()) {
            trace("input: " + source + ":" + std::to_string(lineNumber) + ": " + fault + "; line skipped");
            continue;
        }
        script.commands_.push_back(std::move(cmd));
    }
    // A stable sort keeps commands of the same frame in file order, while lines written out of
    // frame order still land in their frames.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file) {
    // Binary mode keeps '\r', which words then drops as a separator.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The caller gets nothing, and HeadlessRunner::run then exits with 1.
        trace("input: cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

}  // namespace platform
