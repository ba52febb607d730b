/*
 * Checks that navigateToURL passes only well-formed http and https addresses to the current
 * opener, and that the spawning opener hands an address to its launcher program unchanged. The
 * fixture swaps in a recording opener, so accepted addresses can be read back from its list
 * instead of reaching a browser.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDirectory.h"
#include "platform/core/Trace.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/SpawnUrlOpener.h"
#include "platform/net/navigateToURL.h"

using namespace platform;

namespace {

class NavigateToURLTest : public ::testing::Test {
protected:
    // setUrlOpener returns the opener it replaced; TearDown puts that one back so later tests do
    // not keep the recording opener.
    void SetUp() override { previous_ = setUrlOpener(opener_); }
    void TearDown() override { setUrlOpener(previous_); }
    std::shared_ptr<RecordingUrlOpener> opener_ = std::make_shared<RecordingUrlOpener>();
    std::shared_ptr<UrlOpener> previous_;
};

}  // namespace

TEST_F(NavigateToURLTest, OnlyWebAddressesAreOpened) {
    const char* accepted[] = {"http://example.com/", "https://example.com/games?id=4&x=y",
                              "HTTPS://EXAMPLE.COM"};
    for (const char* url : accepted) EXPECT_TRUE(navigateToURL(url)) << url;
    // Accepted addresses reach the opener unchanged and in call order, and the scheme check
    // ignores case, as the upper-case entry shows.
    EXPECT_EQ(opener_->opened, (std::vector<std::string>(std::begin(accepted), std::end(accepted))));

    const char* refused[] = {"javascript:alert(1)",
                             "file:///etc/passwd",
                             "ftp://example.com/",
                             "mailto:a@b.c",
                             "",
                             "example.com",
                             "http://",
                             "https:///path",
                             "http://a b",
                             "http://a\nb",
                             "-http://x",
                             " http://x",
                             "httpx://x"};
    for (const char* url : refused) {
        TraceCapture trace;
        EXPECT_FALSE(navigateToURL(URLRequest(url))) << url;
        // Each refusal gives exactly one trace line, and the no-newline check covers the entry
        // that embeds one.
        ASSERT_EQ(trace.lines().size(), 1u) << url;
        EXPECT_NE(trace.lines()[0].find("refused"), std::string::npos);
        EXPECT_EQ(trace.lines()[0].find('\n'), std::string::npos);
    }
    // Still three, so no refused address reached the opener.
    EXPECT_EQ(opener_->opened.size(), 3u);
}

TEST_F(NavigateToURLTest, SpawnOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    TempDirectory dir;
    auto script = dir.path() / "open.sh";
    auto out = dir.path() / "argv.txt";
    // The script writes each argument followed by "|" to a temporary file and then renames it, so
    // the polling loop below sees the output file only once it is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << out.string() << ".tmp\"\nmv \""
                          << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    ::chmod(script.c_str(), 0700);
    // The address carries shell separators and substitutions; the checks below expect it back as
    // one untouched argument and no pwned file.
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)`id`";
    {
        SpawnUrlOpener opener(script.string());
        TraceCapture trace;
        opener.open(url, "_blank");
        EXPECT_TRUE(trace.lines().empty());
        // The launcher runs on its own; the bound (a minute or more) only ends a test it never answers.
        for (int i = 0; i < 6000 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), url + "|");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST_F(NavigateToURLTest, MissingBrowserLauncherIsOneTraceLine) {
    // A launcher that cannot be started costs the caller one trace line and nothing more.
    SpawnUrlOpener opener("quorvtolv-no-such-program");
    TraceCapture trace;
    opener.open("https://example.com/", "_blank");
    EXPECT_EQ(trace.lines().size(), 1u);
}
