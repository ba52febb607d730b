/*
 * Checks the visual debug Layout. Covered here are line cutting, how many infos, warnings, alerts
 * and GIF-request alerts show at once and how the rest queue, the debug log, keys, collapsing,
 * placement, and widget names per session. The LayoutPanelTest fixture puts a document sprite on a
 * runtime's stage, builds the Layout over it and registers it on the debug configuration. The
 * panel appears once that configuration is activated with the document on the stage. TearDown
 * unregisters and drops the layout before emptying the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TrackerStack.h"
#include "analytics/visual/Alert.h"
#include "analytics/visual/Debug.h"
#include "analytics/visual/GIFRequestAlert.h"
#include "analytics/visual/Info.h"
#include "analytics/visual/Label.h"
#include "analytics/visual/Layout.h"
#include "analytics/visual/SuccessAlert.h"
#include "analytics/visual/Warning.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextFonts.h"

using namespace analytics;

namespace {

// A layout on the stage of a runtime, as the facade builds it for a display object on the stage.
struct LayoutPanelTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::Sprite> document = std::make_shared<platform::Sprite>();
    DebugConfigurationRef debug = std::make_shared<DebugConfiguration>();
    std::shared_ptr<Layout> layout;

    void SetUp() override {
        runtime.stage()->addChild(document);
        layout = std::make_shared<Layout>(debug, document);
        debug->layout = layout;
    }
    void TearDown() override {
        // The layout is unregistered before it is released, so the debug configuration holds no
        // pointer to it.
        debug->layout = nullptr;
        layout.reset();
        auto& stage = *runtime.stage();
        while (stage.numChildren() > 0) stage.removeChildAt(0);
    }
    void open() { debug->setActive(true); }

    // Counts widgets of type T among the main panel's data children, or returns 0 when there is no
    // panel.
    template <class T>
    int count() const {
        int n = 0;
        if (!layout->mainPanel()) return 0;
        auto& data = *layout->mainPanel()->data();
        for (int i = 0; i < data.numChildren(); ++i)
            if (std::dynamic_pointer_cast<T>(data.getChildAt(i))) ++n;
        return n;
    }
    template <class T>
    std::shared_ptr<T> first() const {
        auto& data = *layout->mainPanel()->data();
        for (int i = 0; i < data.numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<T>(data.getChildAt(i))) return w;
        return nullptr;
    }
    // A few frames more than the time needs, so a timer due at the end has run.
    void runMs(double ms) { runtime.run(static_cast<int>(ms / (1000.0 / 60.0)) + 4); }
};

}  // namespace

TEST(LayoutCutTest, LinesAreCutAtTheWidth) {
    // Cutting text needs neither a debug configuration nor a document.
    Layout layout(nullptr, nullptr);
    const std::string a85(85, 'a');
    // The default width is 85: 171 characters give two full lines and a third of one character,
    // 200 give lines of 85, 85 and 30, and existing newlines are kept.
    const struct {
        std::string in, out;
    } cases[] = {
        {a85, a85},
        {std::string(170, 'a'), a85 + "\n" + a85},
        {std::string(171, 'a'), a85 + "\n" + a85 + "\na"},
        {std::string(200, 'a'), a85 + "\n" + a85 + "\n" + std::string(30, 'a')},
        {"short\n\nlines", "short\n\nlines"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(layout.filterMaxChars(c.in), c.out) << c.in.size();
    // A second argument sets the width: seven characters at width 3 give abc, def and g.
    EXPECT_EQ(layout.filterMaxChars("abcdefg", 3), "abc\ndef\ng");
}

// Only one info and one warning show at a time and the rest queue (two infos, one warning), while
// both alerts show at once.
TEST_F(LayoutPanelTest, OneInfoAndOneWarningAtATimeAlertsStack) {
    open();
    layout->createInfo("first");
    layout->createInfo("second");
    layout->createInfo("third");
    layout->createWarning("careful");
    layout->createWarning("again");
    layout->createAlert("one");
    layout->createAlert("two");
    EXPECT_EQ(count<Info>(), 1);
    EXPECT_EQ(layout->queuedInfos(), 2u);
    EXPECT_EQ(count<Warning>(), 1);
    EXPECT_EQ(layout->queuedWarnings(), 1u);
    EXPECT_EQ(count<Alert>(), 2);
    EXPECT_EQ(first<Info>()->text(), "first");

    runMs(1000);  // the first info's time is up; the second takes its place
    ASSERT_EQ(count<Info>(), 1);
    EXPECT_EQ(first<Info>()->text(), "second");
    EXPECT_EQ(first<Warning>()->text(), "careful");
    runMs(1000);
    EXPECT_EQ(first<Info>()->text(), "third");
    EXPECT_EQ(first<Warning>()->text(), "again");
    // By now both queues are used up, and the last info and warning have timed out.
    runMs(1600);
    EXPECT_EQ(count<Info>(), 0);
    EXPECT_EQ(count<Warning>(), 0);
    EXPECT_FALSE(layout->hasInfo());
    EXPECT_EQ(count<Alert>(), 2);  // alerts wait for a click
}

TEST_F(LayoutPanelTest, EveryShownMessageIsLoggedWarningsInBold) {
    open();
    layout->createInfo("progress");
    layout->createWarning("problem");
    const std::vector<std::string> expected = {"progress", "<b>problem</b>"};
    // The debug log records every shown message, with warnings wrapped in <b>.
    EXPECT_EQ(layout->visualDebug->lines(), expected);
}

TEST_F(LayoutPanelTest, GIFRequestAlertsOneAfterAnotherOkSendsCancelDrops) {
    analytics::testing::TrackerStack stack;
    stack.build();
    open();
    // GIF-request alerts show one at a time with the next queued. ok sends the first URL through
    // the stack's transport and brings up the second; cancel closes it without sending.
    layout->createGIFRequestAlert("hit 1", "http://service.example/__utm.gif?n=1", stack.gif.get());
    layout->createGIFRequestAlert("hit 2", "http://service.example/__utm.gif?n=2", stack.gif.get());
    EXPECT_EQ(count<GIFRequestAlert>(), 1);
    EXPECT_EQ(layout->queuedGRAlerts(), 1u);

    first<GIFRequestAlert>()->onLink("ok");
    ASSERT_EQ(stack.transport->loads.size(), 1u);
    EXPECT_EQ(stack.transport->loads[0].url, "http://service.example/__utm.gif?n=1");
    ASSERT_EQ(count<GIFRequestAlert>(), 1);
    EXPECT_NE(first<GIFRequestAlert>()->text().find("hit 2"), std::string::npos);

    first<GIFRequestAlert>()->onLink("cancel");
    EXPECT_EQ(stack.transport->loads.size(), 1u);
    EXPECT_EQ(count<GIFRequestAlert>(), 0);
    EXPECT_FALSE(layout->hasGRAlert());
}

TEST_F(LayoutPanelTest, AlertLinksAreClickable) {
    open();
    layout->createAlert("read me");
    auto alert = first<Alert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "read me\n Close");
    // Click the link where it is drawn: the alert closes.
    auto field = alert->textField();
    double sx = 0, sy = 0;
    // Clicks the middle of the text field, 6 px above its bottom edge where the Close line is
    // drawn; the frame delivers the click.
    field->localToGlobal(field->boxWidth() / 2, field->boxHeight() - 6, sx, sy);
    runtime.down(sx, sy);
    runtime.up(sx, sy);
    runtime.frame();
    EXPECT_EQ(count<Alert>(), 0);
}

TEST_F(LayoutPanelTest, SuccessAlertLookFollowsVerbose) {
    open();
    // Without verbose, the alert is a single line ending in | X at the bottom left. With verbose
    // it is centred and has a Success heading and a Close action, and its log line is bold with
    // the newline removed.
    layout->createSuccessAlert("done");
    auto quiet = first<SuccessAlert>();
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->text(), "done | X");
    EXPECT_EQ(quiet->alignement, &Align::bottomLeft);
    quiet->close();
    debug->setVerbose(true);
    layout->createSuccessAlert("done\nwell");
    auto loud = first<SuccessAlert>();
    EXPECT_EQ(loud->alignement, &Align::center);
    EXPECT_NE(loud->text().find("Success"), std::string::npos);
    EXPECT_EQ(loud->actions()[0].name, "Close");
    EXPECT_EQ(layout->visualDebug->lines().back(), "<b>donewell</b>");
}

TEST_F(LayoutPanelTest, MissingPanelTracesAndHoldsTheKind) {
    platform::TraceCapture capture;
    // Before activation there is no panel: the trace reports it, the first info is held as the
    // current one, and the second is queued.
    layout->createInfo("no panel yet");  // before init
    layout->createInfo("waits");
    ASSERT_FALSE(capture.lines().empty());
    EXPECT_EQ(capture.lines()[0], "panel \"analytics\" not found");
    EXPECT_TRUE(layout->hasInfo());
    EXPECT_EQ(layout->queuedInfos(), 1u);
    // An alert is not held; it only adds a second trace line.
    layout->createAlert("dropped");
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(LayoutPanelTest, KeysToggleAndDestroyThePanel) {
    open();
    auto panel = layout->mainPanel();
    ASSERT_TRUE(panel && panel->stage());
    // Key 32 (space) toggles the panel's visibility. Key 8 (backspace) takes the panel off the
    // stage and unregisters the layout, after which debug output goes nowhere.
    runtime.key(32);
    runtime.frame();
    EXPECT_FALSE(panel->visible());
    runtime.key(32);
    runtime.frame();
    EXPECT_TRUE(panel->visible());
    runtime.key(8);
    runtime.frame();
    EXPECT_EQ(panel->stage(), nullptr);
    EXPECT_EQ(debug->layout, nullptr);
    debug->info("later");  // no panel: nothing happens
}

TEST_F(LayoutPanelTest, DebugLogScrollsWithTheArrows) {
    open();
    auto log = layout->visualDebug;
    std::string text;
    for (int i = 1; i <= 18; ++i) log->write("line " + std::to_string(i));
    auto shown = [&] { return log->text(); };
    EXPECT_EQ(shown().substr(0, 6), "line 3");  // the last 16 of 18
    runtime.key(38);                            // the log has the focus
    runtime.frame();
    EXPECT_EQ(shown().substr(0, 6), "line 2");
    log->onKey(40);
    log->onKey(40);
    log->onKey(40);
    EXPECT_EQ(log->offset(), 1);
    EXPECT_EQ(shown().substr(0, 6), "line 4");
}

TEST_F(LayoutPanelTest, PanelCollapsesToItsTitle) {
    // minimizedOnStart opens the panel collapsed to its title, narrower than 780; toggling
    // restores 780 by 460 and shows the data.
    debug->minimizedOnStart = true;
    open();
    auto panel = layout->mainPanel();
    EXPECT_TRUE(panel->collapsed());
    EXPECT_FALSE(panel->data()->visible());
    EXPECT_LT(panel->forcedWidth(), 780u);
    panel->onToggle();
    EXPECT_EQ(panel->forcedWidth(), 780u);
    EXPECT_EQ(panel->forcedHeight(), 460u);
    EXPECT_TRUE(panel->data()->visible());
}

TEST_F(LayoutPanelTest, WidgetsAlignInTheContentArea) {
    open();
    layout->createWarning("w");
    auto warning = first<Warning>();
    // The panel is 780 wide, so 390 is its centre: the warning is centred and placed 32 down, and
    // the 540-wide log at 120 leaves 120 on each side.
    EXPECT_DOUBLE_EQ(warning->x(), 390 - warning->forcedWidth() / 2.0);
    EXPECT_DOUBLE_EQ(warning->y(), 32);
    auto log = layout->visualDebug;
    EXPECT_EQ(log->forcedWidth(), 540u);
    EXPECT_DOUBLE_EQ(log->x(), 120);
}

TEST_F(LayoutPanelTest, PanelWaitsForTheDocumentToReachTheStage) {
    // The document makes its tracker in its constructor, before it is on the stage.
    runtime.stage()->removeChild(document);
    // Activating while the document is off the stage makes no panel; adding the document to the
    // stage then creates the panel there.
    open();
    EXPECT_EQ(layout->mainPanel(), nullptr);
    layout->createInfo("early");  // waits for a later info
    runtime.stage()->addChild(document);
    ASSERT_TRUE(layout->mainPanel());
    EXPECT_EQ(layout->mainPanel()->stage(), runtime.stage().get());
    // The early info is not shown when it arrives; the next info shows first, and the early one
    // follows after 1000 ms.
    EXPECT_EQ(count<Info>(), 0);
    layout->createInfo("later");
    EXPECT_EQ(first<Info>()->text(), "later");
    runMs(1000);
    EXPECT_EQ(first<Info>()->text(), "early");
}

// The widgets number their instance names per run: a second session names its first label and its
// first debug log as the first session did, so the display list of a run does not depend on runs
// before it in the same process.
TEST(LayoutNamesTest, InstanceNamesStartAgainWithEachSession) {
    std::vector<std::string> names[2];
    for (auto& run : names) {
        // Each run ends the current session first, so both runs name their widgets from the same
        // starting point.
        platform::Session::current().end();
        platform::Runtime runtime;
        auto label = UISprite::make<Label>("text", "uiLabel", 0, nullptr, false);
        auto second = UISprite::make<Label>("more", "uiLabel", 0, nullptr, false);
        auto log = UISprite::make<Debug>(0, nullptr, false);
        run = {label->name(), second->name(), log->name()};
    }
    EXPECT_EQ(names[0], names[1]);
    // Labels are numbered from 0 within a run; the Debug log is checked only for its prefix.
    EXPECT_EQ(names[0][0], "Label0");
    EXPECT_EQ(names[0][1], "Label1");
    EXPECT_EQ(names[0][2].rfind("Debug", 0), 0u);
}
