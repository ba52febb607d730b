// The tracker's debug panel as the renderer draws it on the game's 800 x 480 stage.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GoldenImage.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/visual/GIFRequestAlert.h"
#include "analytics/visual/Info.h"
#include "analytics/visual/Layout.h"
#include "analytics/visual/Style.h"
#include "analytics/visual/Warning.h"
#include "platform/display/Sprite.h"
#include "platform/render/Canvas.h"
#include "platform/render/DisplayListRenderer.h"
#include "platform/runtime/Runtime.h"

using namespace analytics;
using rendertest::matchesGolden;

namespace {

struct PanelScene {
    platform::Runtime runtime;
    std::shared_ptr<platform::Sprite> document = std::make_shared<platform::Sprite>();
    DebugConfigurationRef debug = std::make_shared<DebugConfiguration>();
    std::shared_ptr<Layout> layout;

    PanelScene() {
        runtime.stage()->addChild(document);
        layout = std::make_shared<Layout>(debug, document);
        debug->layout = layout;
        debug->setActive(true);
    }
    ~PanelScene() {
        debug->layout = nullptr;
        auto& stage = *runtime.stage();
        while (stage.numChildren() > 0) stage.removeChildAt(0);
    }

    template <class T>
    std::shared_ptr<T> widget() const {
        auto& data = *layout->mainPanel()->data();
        for (int i = 0; i < data.numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<T>(data.getChildAt(i))) return w;
        return nullptr;
    }
};

// The colour at a point inside a widget's left margin, halfway down (no text, no rounded corner).
std::uint32_t marginColour(const platform::Canvas& canvas, const UISprite& widget) {
    double x = 0, y = 0;
    widget.localToGlobal(3, widget.forcedHeight() / 2.0, x, y);
    return canvas.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

}  // namespace

TEST(PanelRenderTest, InfoWarningAndHitConfirmationShowInThePanel) {
    PanelScene scene;
    scene.debug->info("AppTracker (Standalone) v1.0.1.319\naccount: UA-123-4");
    scene.debug->warning("The session timed out; a new session starts with the next hit.");
    scene.debug->alertGifRequest("Send remote Gif Request #1 ?", "http://service.example/__utm.gif?utmn=1",
                                 nullptr);
    auto info = scene.widget<Info>();
    auto warning = scene.widget<Warning>();
    auto alert = scene.widget<GIFRequestAlert>();
    ASSERT_TRUE(info && warning && alert);

    platform::DisplayListRenderer renderer;
    platform::Canvas canvas(800, 480);
    renderer.render(*scene.runtime.stage(), canvas);
    EXPECT_TRUE(matchesGolden(canvas, "panel"));

    // Each part in its own colour where it stands: the info at the top edge, the warning below
    // it, the hit confirmation in the middle, and the log at the bottom.
    EXPECT_EQ(marginColour(canvas, *info), Style::infoColor);
    EXPECT_EQ(marginColour(canvas, *warning), Style::warningColor);
    EXPECT_EQ(marginColour(canvas, *alert), Style::alertColor);
    EXPECT_EQ(marginColour(canvas, *scene.layout->visualDebug), Style::backgroundColor);
    double infoX = 0, infoY = 0, alertX = 0, alertY = 0, logX = 0, logY = 0;
    info->localToGlobal(0, 0, infoX, infoY);
    alert->localToGlobal(0, 0, alertX, alertY);
    scene.layout->visualDebug->localToGlobal(0, 0, logX, logY);
    EXPECT_DOUBLE_EQ(infoY, 0);
    EXPECT_LT(infoY, alertY);
    EXPECT_LT(alertY, logY);
    // The panel's title, in the top-left corner.
    EXPECT_EQ(scene.layout->mainPanel()->title(), "Analytics v1.0.1.319");
}
