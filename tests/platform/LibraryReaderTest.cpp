/*
 * Tests how symbol library JSON is read and how a library takes whole files in.
 * LibraryReader::read turns a text either into symbols with defaults filled in, or into an error
 * that names the file and a JSON Pointer path to the fault, with no symbols. SymbolLibrary loads
 * texts or files and refuses a whole file, with one trace line, on any fault, duplicate name or
 * cycle of placements. A detached library is read once and then added to each session.
 * Session::current().end() separates the parts, so each part starts from an empty current library.
 */
#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/library/LibraryReader.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/sound/SoundLibrary.h"

using namespace platform;

// Each kind of symbol appears once, most of them leaving keys out, to check the defaults that read
// fills in.
TEST(LibraryReaderTest, ReadsEveryKindWithDefaults) {
    auto r = LibraryReader::read(R"({"symbols": {
        "BlackScreen": {"kind": "clip", "shape": {"rect": [0, 0, 800, 480], "fill": "#000000"}},
        "wereld6": {"kind": "clip", "frames": 140, "children": [
            {"name": "d3", "symbol": "door", "frames": [1, 1], "x": 420, "y": 180},
            {"name": "d1", "symbol": "bed", "frames": [4, 4], "x": 300, "y": 260, "scale": 1.2}]},
        "dot": {"kind": "shape", "shape": {"ellipse": [-5, -5, 10, 10], "fill": 255, "alpha": 0.5}},
        "label": {"kind": "text", "text": "hello", "size": 14},
        "particleFire": {"kind": "bitmap", "width": 12, "height": 16},
        "particleBlack": {"kind": "bitmap", "width": 60, "height": 50, "fill": "#000000", "alpha": 0.6},
        "menuSelectMC": {"kind": "sound", "ms": 300, "file": "sounds/menu.wav"}
    }})",
                                 "lib.json");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.symbols.size(), 7u);
    // Keyed by name, so the checks do not depend on the order of r.symbols.
    std::map<std::string, SymbolDef> by;
    for (auto& s : r.symbols) by[s.name] = s;
    // A clip without "frames" gets one frame, and the fill "#000000" reads as colour 0.
    EXPECT_EQ(by["BlackScreen"].clip.frames, 1);
    EXPECT_EQ(by["BlackScreen"].clip.shapes.at(0).color, 0u);
    // Index 1 is d1, the second child. Its "frames": [4, 4] sets both the first and the last
    // frame, and a single "scale" sets scaleX and scaleY alike.
    const auto& d1 = by["wereld6"].clip.children.at(1);
    EXPECT_EQ(d1.firstFrame, 4);
    EXPECT_EQ(d1.lastFrame, 4);
    EXPECT_DOUBLE_EQ(d1.scaleX, 1.2);
    EXPECT_DOUBLE_EQ(d1.scaleY, 1.2);
    // A child that gives no "visible" is visible.
    EXPECT_TRUE(d1.visible);
    EXPECT_EQ(by["dot"].kind, SymbolKind::Shape);
    EXPECT_EQ(by["dot"].clip.shapes.at(0).kind, FillShape::Kind::Ellipse);
    EXPECT_EQ(by["label"].text.size, 14);
    // A text symbol that gives no width gets 100.
    EXPECT_EQ(by["label"].text.width, 100);
    EXPECT_EQ(by["particleFire"].bitmap.height, 16);
    EXPECT_EQ(by["particleFire"].bitmap.alpha, 1) << "an image is opaque unless it says otherwise";
    EXPECT_EQ(by["particleBlack"].bitmap.alpha, 0.6);
    EXPECT_EQ(by["menuSelectMC"].sound.ms, 300);
    EXPECT_EQ(by["menuSelectMC"].sound.file, "sounds/menu.wav");
}

TEST(LibraryReaderTest, RefusesMalformedFilesNamingFilePlaceAndFault) {
    // Each case pairs a bad text with part of the expected error. The loop looks for that part
    // anywhere in the error, so some cases leave off the "bad.json: " prefix, which the loop
    // checks on its own. A child's frame range is bounded by its first frame and the clip's frame
    // count: with 3 frames and [2, 4], the last frame must lie in [2, 3]. A name holding "/"
    // appears as "~1", as in a JSON Pointer.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"symbols": )", "bad.json: parse error at line 1, column 13: syntax error"},
        {R"([1, 2])", "bad.json: /: expected an object with \"symbols\""},
        {R"({"symbol": {}})", "bad.json: /symbol: unknown key"},
        {R"({})", "bad.json: /symbols: missing"},
        {R"({"symbols": {"a": {"frames": 2}}})", "bad.json: /symbols/a/kind: missing"},
        {R"({"symbols": {"a": {"kind": "movie"}}})", "/symbols/a/kind: unknown kind \"movie\""},
        {R"({"symbols": {"a": {"kind": "clip", "frames": "two"}}})",
         "bad.json: /symbols/a/frames: expected a whole number, got \"two\""},
        {R"({"symbols": {"a": {"kind": "clip", "frames": 0}}})",
         "/symbols/a/frames: whole number 0 out of range [1, 100000]"},
        {R"({"symbols": {"a": {"kind": "clip", "frames": 2.5}}})",
         "/symbols/a/frames: expected a whole number, got 2.5"},
        {R"({"symbols": {"a": {"kind": "clip", "frames": 3, "children": [{"symbol": "b", "frames": [2, 4]}]}}})",
         "/symbols/a/children/0/frames/1: whole number 4 out of range [2, 3]"},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "frames": [1]}]}}})",
         "/symbols/a/children/0/frames: expected [first, last] frame numbers"},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "x": "left"}]}}})",
         "/symbols/a/children/0/x: expected a number, got \"left\""},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "alpha": 2}]}}})",
         "/symbols/a/children/0/alpha: number 2 out of range [0, 1]"},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "text": "x"}]}}})",
         "/symbols/a/children/0: a child names a \"symbol\""},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "scale": 2, "scaleX": 1}]}}})",
         "/symbols/a/children/0: give \"scale\" or \"scaleX\"/\"scaleY\", not both"},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b", "visible": 1}]}}})",
         "/symbols/a/children/0/visible: expected true or false, got 1"},
        {R"({"symbols": {"a": {"kind": "clip", "labels": [{"name": "x", "frame": 5}]}}})",
         "/symbols/a/labels/0/frame: whole number 5 out of range [1, 1]"},
        {R"({"symbols": {"a": {"kind": "clip", "shape": {"rect": [0, 0, 10]}}}})",
         "/symbols/a/shape/rect: expected [x, y, width, height], got a list"},
        {R"({"symbols": {"a": {"kind": "clip", "shape": {"rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1]}}}})",
         "/symbols/a/shape: a shape needs exactly one of \"rect\" or \"ellipse\""},
        {R"({"symbols": {"a": {"kind": "clip", "shape": {"rect": [0, 0, 1, 1], "fill": "red"}}}})",
         "/symbols/a/shape/fill: expected a colour \"#rrggbb\", got \"red\""},
        {R"({"symbols": {"a": {"kind": "shape"}}})",
         "/symbols/a: a shape symbol needs \"shape\" or \"shapes\""},
        {R"({"symbols": {"a": {"kind": "bitmap", "width": -1}}})",
         "/symbols/a/width: number -1 out of range"},
        {R"({"symbols": {"a": {"kind": "bitmap", "alpha": 1.5}}})",
         "/symbols/a/alpha: number 1.5 out of range"},
        {R"({"symbols": {"a": {"kind": "sound", "ms": 10, "file": "../../etc/passwd"}}})",
         "/symbols/a/file: the file must be a relative path inside the library folder"},
        {R"({"symbols": {"a": {"kind": "sound", "file": "/etc/passwd"}}})",
         "/symbols/a/file: the file must be a relative path inside the library folder"},
        {R"({"symbols": {"": {"kind": "clip"}}})", "/symbols/: empty symbol name"},
        {R"({"symbols": {"a/b": {"kind": "clip", "framez": 1}}})", "/symbols/a~1b/framez: unknown key"},
    };
    // Every case must fail, yield no symbols at all, contain its message and start with the file
    // name.
    for (auto& [text, message] : cases) {
        auto r = LibraryReader::read(text, "bad.json");
        EXPECT_FALSE(r.ok) << text;
        EXPECT_TRUE(r.symbols.empty()) << text;
        EXPECT_NE(r.error.find(message), std::string::npos) << text << "\n  got: " << r.error;
        EXPECT_EQ(r.error.rfind("bad.json: ", 0), 0u) << r.error;
    }
}

// The valid "good" is refused along with "bad", so the library stays empty and gets one trace
// line: "library: refused ", then the file, then the error path.
TEST(LibraryReaderTest, LibraryRefusesAWholeFileWithOneTraceLine) {
    SymbolLibrary lib;
    TraceCapture traces;
    auto r = lib.loadText(R"({"symbols": {"good": {"kind": "clip"}, "bad": {"kind": "clip", "frames": -1}}})",
                          "x.json");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(lib.size(), 0u);
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(traces.lines()[0].rfind("library: refused x.json: /symbols/bad/frames: ", 0), 0u)
        << traces.lines()[0];

    ASSERT_TRUE(lib.loadText(R"({"symbols": {"good": {"kind": "clip"}}})", "a.json").ok);
    // A name already taken by an earlier file refuses the later file whole. The error names both
    // files, and "other", though new, is not added.
    auto dup =
        lib.loadText(R"({"symbols": {"other": {"kind": "clip"}, "good": {"kind": "clip"}}})", "b.json");
    EXPECT_FALSE(dup.ok);
    EXPECT_NE(dup.error.find("b.json: /symbols/good: already defined in a.json"), std::string::npos)
        << dup.error;
    EXPECT_FALSE(lib.has("other"));

    // A file that cannot be read fails the same way, with a trace.
    auto missing = lib.loadFile("/nonexistent/lib.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(traces.contains("cannot be read"));
}

TEST(LibraryReaderTest, LibraryRefusesAFileThatClosesACycleOfPlacementsNamingIt) {
    // A clip that places itself twice would build 2^depth copies of itself; any cycle is refused,
    // also one closed by a later file; no clip of a refused file is built.
    struct Case {
        // The text that must be refused, and the exact error, which also makes up the single trace
        // line.
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"symbols": {"buttonMC": {"kind": "clip", "children": [{"symbol": "buttonMC"}, {"symbol": "buttonMC"}]}}})",
         "c.json: /symbols/buttonMC/children/0: a cycle of placements (a clip would contain itself): "
         "buttonMC -> buttonMC"},
        {R"({"symbols": {"a": {"kind": "clip", "children": [{"symbol": "b"}]},
                         "b": {"kind": "clip", "children": [{"name": "x"}, {"symbol": "a"}]}}})",
         "c.json: /symbols/a/children/0: a cycle of placements (a clip would contain itself): a -> b -> a"},
        {R"({"symbols": {"later": {"kind": "clip", "children": [{"symbol": "inner"}, {"symbol": "outer"}]}}})",
         "c.json: /symbols/later/children/1: a cycle of placements (a clip would contain itself): "
         "later -> outer -> middle -> later"},
    };
    // Each case starts from an ended session and reloads a.json. That load passing every round
    // shows that end() leaves the current library empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Session::current().end();
        SymbolLibrary& lib = SymbolLibrary::current();
        // Accepted earlier: outer places middle, which places "later" (not defined yet) and inner.
        ASSERT_TRUE(
            lib.loadText(R"({"symbols": {"outer": {"kind": "clip", "children": [{"symbol": "middle"}]},
                                   "middle": {"kind": "clip", "children": [{"symbol": "inner"}, {"symbol": "later"}]},
                                   "inner": {"kind": "shape", "shape": {"rect": [0, 0, 1, 1]}}}})",
                         "a.json")
                .ok);
        TraceCapture traces;
        // In the third case "later" places "outer", which reaches "later" again through "middle".
        // The cycle closes across files and is reported at later's second child, children/1. In
        // the second case, b's child that has only a "name" places nothing.
        auto r = lib.loadText(c.text, "c.json");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(traces.lines(), std::vector<std::string>{std::string("library: refused ") + c.error});
        // None of the names the refused files define is kept.
        EXPECT_FALSE(lib.has("buttonMC") || lib.has("a") || lib.has("later"));
    }
    Session::current().end();
}

TEST(LibraryReaderTest, PlacingASymbolTwiceOrAlongTwoWaysIsNoCycle) {
    Session::current().end();
    SymbolLibrary& lib = SymbolLibrary::current();
    // A diamond (top places left and right, both place bottom, bottom twice), and a chain of
    // 10,000 clips, walked without recursion.
    auto diamond = lib.loadText(R"({"symbols": {
        "top": {"kind": "clip", "children": [{"symbol": "left"}, {"symbol": "right"}, {"symbol": "bottom"}]},
        "left": {"kind": "clip", "children": [{"symbol": "bottom"}, {"symbol": "bottom"}]},
        "right": {"kind": "clip", "children": [{"symbol": "bottom"}, {"symbol": "nowhere"}]},
        "bottom": {"kind": "clip", "frames": 2}}})",
                                "diamond.json");
    // Reaching bottom along several ways, or twice from one clip, is accepted. So is placing
    // "nowhere", a name no file defines.
    EXPECT_TRUE(diamond.ok) << diamond.error;
    // c0 to c9999 each place the next one, and c9999 places c10000, which is not defined yet.
    std::string chain = R"({"symbols": {)";
    constexpr int kChain = 10000;
    for (int i = 0; i < kChain; ++i)
        chain += (i ? "," : "") + std::string(R"("c)") + std::to_string(i) +
                 R"(": {"kind": "clip", "children": [{"symbol": "c)" + std::to_string(i + 1) + R"("}]})";
    chain += "}}";
    auto r = lib.loadText(chain, "chain.json");
    EXPECT_TRUE(r.ok) << r.error;
    // Its end closed back to the start is a cycle of 10,001 clips.
    auto closed = lib.loadText(R"({"symbols": {"c10000": {"kind": "clip", "children": [{"symbol": "c0"}]}}})",
                               "close.json");
    EXPECT_FALSE(closed.ok);
    // The error starts at c10000's only child. Only its first 200 characters are printed if the
    // check fails.
    EXPECT_EQ(closed.error.rfind("close.json: /symbols/c10000/children/0: a cycle of placements", 0), 0u)
        << closed.error.substr(0, 200);
    Session::current().end();
}

// One reading shared by many sessions: each session gets the same read-only definitions and the
// sounds, the reading itself touches no session, and what one session adds stays its own.
TEST(LibraryReaderTest, ADetachedReadingIsSharedBySessionsWithItsSounds) {
    Session::current().end();
    // Detached: not the session's library, so ending sessions leaves its two symbols in place.
    SymbolLibrary shared{SymbolLibrary::Detached{}};
    ASSERT_TRUE(shared
                    .loadText(R"({"symbols": {"lamp": {"kind": "clip", "frames": 3},
                                              "clickMC": {"kind": "sound", "ms": 500}}})",
                              "shared.json")
                    .ok);
    // Reading the sound symbol into it registers no sound with the session.
    EXPECT_FALSE(SoundLibrary::has("clickMC"));

    SymbolDefRef first;
    // Two sessions in turn. Each ended session leaves an empty current library, to which addAll
    // adds both shared symbols and reports their count.
    for (int run = 0; run < 2; ++run) {
        auto& library = SymbolLibrary::current();
        auto added = library.addAll(shared);
        ASSERT_TRUE(added.ok) << added.error;
        EXPECT_EQ(added.symbols, 2);
        ASSERT_TRUE(library.has("lamp"));
        // The definition found in run 1 is the one kept from run 0, so the sessions share it.
        if (run == 0) first = library.find("lamp");
        EXPECT_EQ(library.find("lamp"), first);  // the same definition, not a copy
        // Adding the shared sound registers it with the session's sounds, and its "ms": 500 gives
        // lengthMs.
        ASSERT_TRUE(SoundLibrary::find("clickMC"));
        EXPECT_EQ(SoundLibrary::find("clickMC")->lengthMs, 500);
        // What a session loads itself goes only to its own library; the checks after the loop show
        // that shared never gains it.
        ASSERT_TRUE(library.loadText(R"({"symbols": {"extra": {"kind": "clip"}}})", "own.json").ok);
        Session::current().end();
    }
    EXPECT_FALSE(shared.has("extra"));
    EXPECT_EQ(shared.size(), 2u);

    // A name both define is refused whole, with one trace line.
    TraceCapture traces;
    auto& library = SymbolLibrary::current();
    // mine.json takes "lamp" first, so addAll meets a clash. The error names shared.json, where
    // the shared lamp came from, and mine.json.
    ASSERT_TRUE(library.loadText(R"({"symbols": {"lamp": {"kind": "clip"}}})", "mine.json").ok);
    auto clash = library.addAll(shared);
    EXPECT_FALSE(clash.ok);
    EXPECT_NE(clash.error.find("shared.json: /symbols/lamp: already defined in mine.json"), std::string::npos)
        << clash.error;
    // Refused whole: clickMC, which does not clash, is not added either, and one trace line is
    // written.
    EXPECT_FALSE(library.has("clickMC"));
    EXPECT_EQ(traces.lines().size(), 1u);
    Session::current().end();
}
