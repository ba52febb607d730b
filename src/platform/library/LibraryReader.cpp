/*
 * Reads a JSON symbol library into SymbolDef values and rejects anything outside a fixed schema.
 * read first parses without exceptions; on a syntax error it parses again through a SAX handler
 * only to capture the parser's message. On a valid tree, a Reader walks document, symbol, clip,
 * placement and shape in turn. Each check returns false and records only the first failure, as
 * "source: /json/pointer/path: problem". Any failure discards every symbol read so far, so a
 * result is all or nothing.
 */
#include "platform/library/LibraryReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/value/Value.h"

namespace platform {

namespace {

using json = nlohmann::json;

// A parse error with its position, found without exceptions through the SAX interface.
struct ErrorFinder : nlohmann::json_sax<json> {
    // Set by parse_error. If the second parse reports nothing it stays empty, and read then
    // substitutes a generic message.
    std::string message;
    // Every value callback accepts and drops its input, so the handler builds nothing and only the
    // error is kept.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto p = message.find("] "); message.rfind("[json.exception", 0) == 0 && p != std::string::npos)
            message = message.substr(p + 2);
        // Returning false stops the SAX parse at the first error.
        return false;
    }
};

// Escapes a key for a JSON path ("/" and "~" as in JSON pointers).
std::string pathKey(const std::string& k) {
    // Example: key "a/b~c" becomes "a~1b~0c". The loop looks at each input character once and
    // never rescans its output, so an escape is never escaped again.
    std::string out;
    for (char c : k) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Holds the source name for messages and the first error. Every check returns false on failure, so
// callers chain checks with && and stop at the first one that fails.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    bool fail(const std::string& path, const std::string& what) {
        // Only the first failure is kept, so later calls made while the failure propagates back up
        // the chain cannot overwrite it. An empty path means the document root and is shown as
        // "/".
        if (error_.empty()) error_ = source_ + ": " + (path.empty() ? "/" : path) + ": " + what;
        return false;
    }
    const std::string& error() const { return error_; }

    // Gives a short preview of a value for messages. Strings are quoted and cut to 40 characters
    // plus "...", containers are named rather than dumped, and other values, such as numbers, are
    // printed with dump.
    static std::string describe(const json& j) {
        switch (j.type()) {
            case json::value_t::null:
                return "null";
            case json::value_t::boolean:
                return j.get<bool>() ? "true" : "false";
            case json::value_t::string: {
                std::string s = j.get<std::string>();
                if (s.size() > 40) s = s.substr(0, 40) + "...";
                return "\"" + s + "\"";
            }
            case json::value_t::object:
                return "an object";
            case json::value_t::array:
                return "a list";
            default:
                return j.dump();
        }
    }

    // Fails on the first key not in the allowed list, so a misspelt key is reported instead of
    // ignored; the message path points at that key.
    bool checkKeys(const json& obj, const std::string& path, std::initializer_list<const char*> allowed) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) return fail(path + "/" + pathKey(it.key()), "unknown key");
        }
        return true;
    }

    // An absent key leaves out unchanged, so callers preset defaults. A present key must be a
    // finite number within [min, max], which is ±1e15 unless given. Example: alpha 1.5 checked
    // against [0, 1] fails as "out of range [0, 1]".
    bool number(const json& obj, const char* key, const std::string& path, double& out, double min = -1e15,
                double max = 1e15) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        std::string p = path + "/" + key;
        if (!it->is_number()) return fail(p, "expected a number, got " + describe(*it));
        double v = it->get<double>();
        if (!std::isfinite(v) || v < min || v > max)
            return fail(p, "number " + describe(*it) + " out of range [" + numberToString(min) + ", " +
                               numberToString(max) + "]");
        out = v;
        return true;
    }

    // Accepts integers, and floats with no fraction: 3.0 reads as 3 but 3.5 fails. The range test
    // runs on the double before the int conversion, so the cast only sees values already within
    // [min, max].
    bool wholeNumber(const json& j, const std::string& path, int& out, int min, int max) {
        if (!j.is_number_integer() &&
            !(j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()))
            return fail(path, "expected a whole number, got " + describe(j));
        double v = j.get<double>();
        if (v < min || v > max)
            return fail(path, "whole number " + describe(j) + " out of range [" + std::to_string(min) + ", " +
                                  std::to_string(max) + "]");
        out = static_cast<int>(v);
        return true;
    }

    // As with number, an absent key is not an error and leaves out as it was.
    bool string(const json& obj, const char* key, const std::string& path, std::string& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_string()) return fail(path + "/" + key, "expected text, got " + describe(*it));
        out = it->get<std::string>();
        return true;
    }

    bool boolean(const json& obj, const char* key, const std::string& path, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return fail(path + "/" + key, "expected true or false, got " + describe(*it));
        out = it->get<bool>();
        return true;
    }

    // "#rrggbb" or a whole number 0 .. 0xFFFFFF.
    bool color(const json& obj, const char* key, const std::string& path, std::uint32_t& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        std::string p = path + "/" + key;
        if (it->is_string()) {
            const std::string s = it->get<std::string>();
            // Requires exactly seven characters, '#' followed by six hex digits, so "#fff" is
            // rejected. Because the format is checked first, the std::stoul call below always gets
            // six valid hex digits.
            bool ok = s.size() == 7 && s[0] == '#';
            for (std::size_t i = 1; ok && i < s.size(); ++i)
                ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
            if (!ok) return fail(p, "expected a colour \"#rrggbb\", got " + describe(*it));
            out = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
            return true;
        }
        int v = 0;
        // Numbers go through wholeNumber, so 0xFFFFFF is the largest colour accepted and fractions
        // fail.
        if (!it->is_number()) return fail(p, "expected a colour \"#rrggbb\", got " + describe(*it));
        if (!wholeNumber(*it, p, v, 0, 0xFFFFFF)) return false;
        out = static_cast<std::uint32_t>(v);
        return true;
    }

    // A shape object takes exactly one of "rect" or "ellipse": a box of four finite numbers whose
    // width and height are not negative. It may also give "fill" and an "alpha" in [0, 1].
    bool shape(const json& j, const std::string& path, FillShape& out) {
        if (!j.is_object()) return fail(path, "expected a shape object, got " + describe(j));
        if (!checkKeys(j, path, {"rect", "ellipse", "fill", "alpha"})) return false;
        bool rect = j.contains("rect"), ellipse = j.contains("ellipse");
        if (rect == ellipse) return fail(path, "a shape needs exactly one of \"rect\" or \"ellipse\"");
        const char* key = rect ? "rect" : "ellipse";
        const json& box = j[key];
        std::string p = path + "/" + key;
        if (!box.is_array() || box.size() != 4)
            return fail(p, "expected [x, y, width, height], got " + describe(box));
        double v[4];
        for (int i = 0; i < 4; ++i) {
            if (!box[i].is_number() || !std::isfinite(box[i].get<double>()))
                return fail(p + "/" + std::to_string(i), "expected a number, got " + describe(box[i]));
            v[i] = box[i].get<double>();
        }
        if (v[2] < 0 || v[3] < 0) return fail(p, "width and height must not be negative");
        // Reset before filling, so FillShape's defaults apply to colour and alpha when "fill" or
        // "alpha" is absent.
        out = FillShape{};
        out.kind = rect ? FillShape::Kind::Rect : FillShape::Kind::Ellipse;
        out.x = v[0], out.y = v[1], out.width = v[2], out.height = v[3];
        return color(j, "fill", path, out.color) && number(j, "alpha", path, out.alpha, 0, 1);
    }

    // "shape": {...} or "shapes": [{...}, ...]
    bool shapes(const json& obj, const std::string& path, std::vector<FillShape>& out) {
        // Giving both keys is an error. With neither key, out is left untouched and the call
        // succeeds, so callers that need at least one shape check for emptiness themselves.
        if (obj.contains("shape") && obj.contains("shapes"))
            return fail(path, "give \"shape\" or \"shapes\", not both");
        if (auto it = obj.find("shape"); it != obj.end()) {
            FillShape s;
            if (!shape(*it, path + "/shape", s)) return false;
            out.push_back(s);
        }
        if (auto it = obj.find("shapes"); it != obj.end()) {
            if (!it->is_array())
                return fail(path + "/shapes", "expected a list of shapes, got " + describe(*it));
            for (std::size_t i = 0; i < it->size(); ++i) {
                FillShape s;
                if (!shape((*it)[i], path + "/shapes/" + std::to_string(i), s)) return false;
                out.push_back(s);
            }
        }
        return true;
    }

    // All optional: font size must be at least 0.01, and width and height must lie in [0, 1e6].
    bool textFields(const json& obj, const std::string& path, TextDef& t) {
        return number(obj, "size", path, t.size, 0.01, 10000) &&
               number(obj, "width", path, t.width, 0, 1e6) && number(obj, "height", path, t.height, 0, 1e6) &&
               color(obj, "color", path, t.color);
    }

    // Reads one child of a clip: a symbol reference, inline text or inline shapes, never more than
    // one of these. Text-only keys are refused on non-text children. Frame numbers are checked
    // against the clip's frame count, which the caller must already have read.
    bool placement(const json& j, const std::string& path, int frames, ChildPlacement& c) {
        if (!j.is_object()) return fail(path, "expected a child object, got " + describe(j));
        if (!checkKeys(
                j, path,
                {"name", "symbol", "frames", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha",
                 "visible", "text", "size", "width", "height", "color", "shape", "shapes", "comment"}))
            return false;
        if (!string(j, "name", path, c.name) || !string(j, "symbol", path, c.symbol)) return false;
        // An explicit empty "symbol" is an error although an absent one is fine, because the
        // checks below treat an empty name as no symbol.
        if (j.contains("symbol") && c.symbol.empty()) return fail(path + "/symbol", "empty symbol name");
        bool inlineText = j.contains("text"), inlineShape = j.contains("shape") || j.contains("shapes");
        if (!c.symbol.empty() && (inlineText || inlineShape))
            return fail(path, "a child names a \"symbol\" or brings its own \"text\" or shapes, not both");
        if (inlineText && inlineShape) return fail(path, "a child is a text field or a shape clip, not both");
        if (!inlineText &&
            (j.contains("size") || j.contains("width") || j.contains("height") || j.contains("color")))
            return fail(path, "\"size\", \"width\", \"height\" and \"color\" belong to inline text children");
        if (inlineText) {
            c.hasText = true;
            if (!string(j, "text", path, c.text.text) || !textFields(j, path, c.text)) return false;
        }
        if (!shapes(j, path, c.shapes)) return false;
        // Without "frames" a child spans frames 1..frames. A single number N means frame N only. A
        // pair [first, last] needs 1 <= first <= last <= frames. Example: with 10 frames, [3, 7]
        // gives 3..7, while [7, 3] fails because last's minimum is first.
        c.lastFrame = frames;
        if (auto it = j.find("frames"); it != j.end()) {
            std::string p = path + "/frames";
            if (it->is_number()) {
                if (!wholeNumber(*it, p, c.firstFrame, 1, frames)) return false;
                c.lastFrame = c.firstFrame;
            } else if (it->is_array() && it->size() == 2) {
                if (!wholeNumber((*it)[0], p + "/0", c.firstFrame, 1, frames) ||
                    !wholeNumber((*it)[1], p + "/1", c.lastFrame, c.firstFrame, frames))
                    return false;
            } else {
                return fail(p, "expected [first, last] frame numbers, got " + describe(*it));
            }
        }
        if (j.contains("scale") && (j.contains("scaleX") || j.contains("scaleY")))
            return fail(path, "give \"scale\" or \"scaleX\"/\"scaleY\", not both");
        // "scale" (default 1) sets both axes; scaleX or scaleY, which cannot appear with it, then
        // overwrite one axis each. Example: scaleX 2 alone gives scaleX 2 and scaleY 1.
        double scale = 1;
        if (!number(j, "scale", path, scale)) return false;
        c.scaleX = c.scaleY = scale;
        return number(j, "x", path, c.x) && number(j, "y", path, c.y) &&
               number(j, "scaleX", path, c.scaleX) && number(j, "scaleY", path, c.scaleY) &&
               number(j, "rotation", path, c.rotation) && number(j, "alpha", path, c.alpha, 0, 1) &&
               boolean(j, "visible", path, c.visible);
    }

    // Reads "frames" before labels, stops and children, because all three are validated against
    // the frame count. If "frames" is absent, the count preset in ClipDef is used; it may be at
    // most LibraryReader::kMaxFrames.
    bool clip(const json& j, const std::string& path, ClipDef& clip) {
        if (!checkKeys(j, path,
                       {"kind", "frames", "labels", "stops", "shape", "shapes", "children", "comment"}))
            return false;
        if (auto it = j.find("frames"); it != j.end())
            if (!wholeNumber(*it, path + "/frames", clip.frames, 1, LibraryReader::kMaxFrames)) return false;
        if (auto it = j.find("labels"); it != j.end()) {
            std::string p = path + "/labels";
            if (!it->is_array())
                return fail(p, "expected a list of {\"name\", \"frame\"}, got " + describe(*it));
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& l = (*it)[i];
                std::string lp = p + "/" + std::to_string(i);
                if (!l.is_object()) return fail(lp, "expected {\"name\", \"frame\"}, got " + describe(l));
                if (!checkKeys(l, lp, {"name", "frame"})) return false;
                FrameLabelDef label;
                // Each label needs a non-empty text name and a frame in 1..frames.
                if (!l.contains("name") || !l["name"].is_string() || l["name"].get<std::string>().empty())
                    return fail(lp + "/name", "a label needs a non-empty text name");
                label.name = l["name"].get<std::string>();
                if (!l.contains("frame")) return fail(lp + "/frame", "a label needs a frame");
                if (!wholeNumber(l["frame"], lp + "/frame", label.frame, 1, clip.frames)) return false;
                clip.labels.push_back(label);
            }
            // The stable sort orders labels by frame and keeps labels on the same frame in file
            // order.
            std::stable_sort(
                clip.labels.begin(), clip.labels.end(),
                [](const FrameLabelDef& a, const FrameLabelDef& b) { return a.frame < b.frame; });
        }
        if (auto it = j.find("stops"); it != j.end()) {
            std::string p = path + "/stops";
            if (!it->is_array()) return fail(p, "expected a list of frame numbers, got " + describe(*it));
            for (std::size_t i = 0; i < it->size(); ++i) {
                int frame = 0;
                if (!wholeNumber((*it)[i], p + "/" + std::to_string(i), frame, 1, clip.frames)) return false;
                clip.stops.push_back(frame);
            }
            // Stops end up in ascending order; repeated frames are kept.
            std::sort(clip.stops.begin(), clip.stops.end());
        }
        if (!shapes(j, path, clip.shapes)) return false;
        if (auto it = j.find("children"); it != j.end()) {
            std::string p = path + "/children";
            if (!it->is_array()) return fail(p, "expected a list of children, got " + describe(*it));
            for (std::size_t i = 0; i < it->size(); ++i) {
                ChildPlacement c;
                if (!placement((*it)[i], p + "/" + std::to_string(i), clip.frames, c)) return false;
                clip.children.push_back(std::move(c));
            }
        }
        return true;
    }

    // A sound file: a relative path inside the library folder.
    bool soundFile(const std::string& file, const std::string& path) {
        if (file.empty()) return fail(path, "empty file name");
        // Absolute paths, backslashes and embedded NUL characters are refused before the segments
        // are examined.
        if (file[0] == '/' || file.find('\\') != std::string::npos || file.find('\0') != std::string::npos)
            return fail(path, "the file must be a relative path inside the library folder");
        std::size_t start = 0;
        // Splits on '/' and rejects any ".." segment. The loop runs while start <= size, so a
        // trailing slash still produces a final empty segment. Example: "a/../b" fails at its
        // second segment, while "a/b.ogg" passes.
        while (start <= file.size()) {
            std::size_t end = file.find('/', start);
            if (end == std::string::npos) end = file.size();
            std::string part = file.substr(start, end - start);
            if (part == "..") return fail(path, "the file must be a relative path inside the library folder");
            start = end + 1;
        }
        return true;
    }

    // Fills def from one entry of "symbols". The name and source are set first; then "kind"
    // decides which keys are allowed and which part of def (clip, text, bitmap or sound) is
    // filled.
    bool symbol(const std::string& name, const json& j, const std::string& path, SymbolDef& def) {
        if (name.empty()) return fail(path, "empty symbol name");
        if (!j.is_object()) return fail(path, "expected a symbol object, got " + describe(j));
        def.name = name;
        def.source = source_;
        auto kind = j.find("kind");
        if (kind == j.end()) return fail(path + "/kind", "missing; one of clip, shape, text, bitmap, sound");
        if (!kind->is_string()) return fail(path + "/kind", "expected text, got " + describe(*kind));
        const std::string k = kind->get<std::string>();
        if (k == "clip") {
            def.kind = SymbolKind::Clip;
            return clip(j, path, def.clip);
        }
        if (k == "shape") {
            def.kind = SymbolKind::Shape;
            // A shape symbol stores its shapes in def.clip.shapes and must have at least one.
            if (!checkKeys(j, path, {"kind", "shape", "shapes", "comment"}) ||
                !shapes(j, path, def.clip.shapes))
                return false;
            if (def.clip.shapes.empty()) return fail(path, "a shape symbol needs \"shape\" or \"shapes\"");
            return true;
        }
        if (k == "text") {
            def.kind = SymbolKind::Text;
            return checkKeys(j, path, {"kind", "text", "size", "width", "height", "color", "comment"}) &&
                   string(j, "text", path, def.text.text) && textFields(j, path, def.text);
        }
        if (k == "bitmap") {
            def.kind = SymbolKind::Bitmap;
            return checkKeys(j, path, {"kind", "width", "height", "fill", "alpha", "comment"}) &&
                   number(j, "width", path, def.bitmap.width, 0, 1e6) &&
                   number(j, "height", path, def.bitmap.height, 0, 1e6) &&
                   color(j, "fill", path, def.bitmap.fill) &&
                   number(j, "alpha", path, def.bitmap.alpha, 0, 1);
        }
        if (k == "sound") {
            def.kind = SymbolKind::Sound;
            if (!checkKeys(j, path, {"kind", "ms", "file", "comment"}) ||
                !number(j, "ms", path, def.sound.ms, 0, 1e9) || !string(j, "file", path, def.sound.file))
                return false;
            // The file path is checked only when given, so a sound without "file" is accepted.
            return !j.contains("file") || soundFile(def.sound.file, path + "/file");
        }
        return fail(path + "/kind",
                    "unknown kind " + describe(*kind) + "; one of clip, shape, text, bitmap, sound");
    }

    // The root must be an object holding a "symbols" object, plus an optional "comment". Symbols
    // are read in nlohmann::json's object order, which is sorted by key, and the walk stops at the
    // first failure.
    bool document(const json& root, std::vector<SymbolDef>& out) {
        if (!root.is_object()) return fail("", "expected an object with \"symbols\", got " + describe(root));
        if (!checkKeys(root, "", {"symbols", "comment"})) return false;
        auto symbols = root.find("symbols");
        if (symbols == root.end()) return fail("/symbols", "missing");
        if (!symbols->is_object())
            return fail("/symbols", "expected an object of symbols, got " + describe(*symbols));
        for (auto it = symbols->begin(); it != symbols->end(); ++it) {
            SymbolDef def;
            if (!symbol(it.key(), it.value(), "/symbols/" + pathKey(it.key()), def)) return false;
            out.push_back(std::move(def));
        }
        return true;
    }

private:
    std::string source_;
    std::string error_;
};

}  // namespace

LibraryReadResult LibraryReader::read(std::string_view text, const std::string& source) {
    LibraryReadResult result;
    // With exceptions off, parse returns a discarded value on bad input instead of throwing.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        ErrorFinder finder;
        // This second pass exists only for the message: the SAX parse stops at the first error and
        // passes the exception text to the handler.
        json::sax_parse(text, &finder, json::input_format_t::json, false);
        result.error = source + ": " + (finder.message.empty() ? "not valid JSON" : finder.message);
        return result;
    }
    Reader reader(source);
    if (!reader.document(root, result.symbols)) {
        // Drops the symbols read before the failure, so a failed result never carries part of a
        // library.
        result.symbols.clear();
        result.error = reader.error();
        return result;
    }
    // ok is set only after every symbol has passed.
    result.ok = true;
    return result;
}

}  // namespace platform
