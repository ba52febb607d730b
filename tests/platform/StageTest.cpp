#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {
std::shared_ptr<Sprite> square(const char* name, double x, double y, double size) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().drawRect(x, y, size, size);
    return s;
}
}  // namespace

TEST(StageTest, MouseTargetIsTheTopmostEnabledVisibleObject) {
    auto stage = std::make_shared<Stage>();
    auto a = square("a", 0, 0, 100);
    auto b = square("b", 50, 0, 100);
    stage->addChild(a);
    stage->addChild(b);
    // A button whose drawing is a child shape, and whose label is a text field.
    auto button = std::make_shared<Sprite>();
    button->setName("button");
    auto art = std::make_shared<Shape>();
    art->graphics().drawRect(300, 0, 50, 50);
    button->addChild(art);
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setX(300);
    label->setBoxSize(20, 20);
    button->addChild(label);
    stage->addChild(button);

    struct Case {
        double x, y;
        const char* target;
    };
    auto check = [&](std::initializer_list<Case> cases) {
        for (auto c : cases) EXPECT_EQ(stage->hitTarget(c.x, c.y)->name(), c.target) << c.x << "," << c.y;
    };
    check({{75, 50, "b"}, {25, 50, "a"}, {500, 300, "stage"}, {330, 40, "button"}, {310, 10, "label"}});

    b->setVisible(false);
    check({{75, 50, "a"}});
    b->setVisible(true);
    b->setMouseEnabled(false);
    check({{75, 50, "a"}, {125, 50, "stage"}});

    // Children of a container with mouseChildren off hit the container itself.
    button->setMouseChildren(false);
    check({{310, 10, "button"}, {330, 40, "button"}});
    // A disabled container lets the hits on its drawing pass to what lies below.
    button->setMouseEnabled(false);
    check({{330, 40, "stage"}});

    // An invisible part does not catch the mouse, though hitTestPoint still sees it.
    auto hidden = square("hidden", 600, 0, 50);
    hidden->setVisible(false);
    stage->addChild(hidden);
    check({{610, 10, "stage"}});
    EXPECT_TRUE(hidden->hitTestPoint(610, 10, true));
}

TEST(StageTest, DesignStageProperties) {
    auto stage = std::make_shared<Stage>();
    EXPECT_EQ(stage->get("stageWidth").toNumber(), 800);
    EXPECT_EQ(stage->get("stageHeight").toNumber(), 480);
    EXPECT_EQ(stage->frameRate(), 60);
    stage->set("quality", "HIGH");
    EXPECT_EQ(stage->quality(), "high");
    auto child = std::make_shared<Sprite>();
    stage->addChild(child);
    EXPECT_EQ(child->stage(), stage.get());
    EXPECT_EQ(child->get("stage").as<Stage>(), stage);
}
