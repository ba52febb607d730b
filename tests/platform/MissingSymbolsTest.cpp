// What a program needs of the library: the symbols it names and all that their timelines place.
#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/MissingSymbols.h"
#include "platform/library/SymbolLibrary.h"

using namespace platform;

namespace {

class MissingSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session::current().end();
        auto r = SymbolLibrary::current().loadText(R"({"symbols": {
            "Main": {"kind": "clip", "children": [{"name": "preloader", "symbol": "preloaderMC"}, {"text": "6"}]},
            "preloaderMC": {"kind": "clip", "children": [
                {"symbol": "buttonMC"}, {"symbol": "logoMC"}, {"symbol": "codeOnly"}, {"symbol": "buttonMC"}]},
            "startMenu": {"kind": "clip", "children": [{"symbol": "buttonMC"}, {"symbol": "boxMC"}]},
            "boxMC": {"kind": "clip", "children": [{"symbol": "buttonMC"}, {"symbol": "Main"}]},
            "menuSelectMC": {"kind": "sound", "ms": 10}}})",
                                                   "needs.json");
        ASSERT_TRUE(r.ok) << r.error;
        // A timeline may place a code class that has no symbol of its own.
        ClassRegistry::current().registerFactory("codeOnly", [](Args) -> ObjectRef { return nullptr; });
    }
    void TearDown() override { Session::current().end(); }
};

}  // namespace

TEST_F(MissingSymbolsTest, NamesWhatIsNeededAndMissingOnceWithItsFirstPlacer) {
    EXPECT_EQ(missingSymbols({"Main", "startMenu", "brokSelect", "Main"}),
              (std::vector<std::string>{"buttonMC (placed by preloaderMC)", "logoMC (placed by preloaderMC)",
                                        "brokSelect"}));
    EXPECT_EQ(missingSymbols({"boxMC"}),
              (std::vector<std::string>{"buttonMC (placed by boxMC)", "logoMC (placed by preloaderMC)"}));
}

TEST_F(MissingSymbolsTest, ACodeClassDoesNotStandInForANamedSymbol) {
    // The program names its symbols for their timelines: a code class alone draws nothing.
    EXPECT_EQ(missingSymbols({"codeOnly"}), std::vector<std::string>{"codeOnly"});
    ASSERT_TRUE(SymbolLibrary::current()
                    .loadText(R"({"symbols": {"buttonMC": {"kind": "clip"}, "logoMC": {"kind": "clip"}}})",
                              "more.json")
                    .ok);
    EXPECT_TRUE(missingSymbols({"Main", "startMenu", "menuSelectMC"}).empty());
}
