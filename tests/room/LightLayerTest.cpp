#include "RoomFxTestKit.h"

using roomtest::RoomFxTest;
using LightLayerTest = RoomFxTest;

TEST_F(LightLayerTest, StoresAndShowsTheLightValue) {
    struct Case {
        int level;
        double view;
        int n;
        double stored;    // the light stored before
        double expected;  // the light stored and shown after
    };
    const Case cases[] = {
        {1, 3, 5, 0, 5},     // a given value is stored
        {1, 3, -1, 7, 3},    // the default light
        {2, 3, -1, 7, 7},    // level 2 keeps its stored light
        {1, 101, -1, 6, 6},  // so does a special scene
        {2, 101, 4, 0, 4},   // a given value is stored everywhere
    };
    auto layer = fx->light().makeLayer();
    EXPECT_EQ(layer->y(), 280);
    for (const auto& c : cases) {
        host->level = c.level;
        host->view = c.view;
        host->grid[{100, 0}] = c.stored;
        fx->light().setLight(c.n);
        EXPECT_EQ(host->worldInfo(100, 0), c.expected) << c.level << " " << c.view << " " << c.n;
        EXPECT_EQ(layer->currentFrame(), c.expected);
    }
}

TEST_F(LightLayerTest, HiddenOnSpecialScenesOnly) {
    auto layer = fx->light().makeLayer();
    EXPECT_EQ(layer->currentFrame(), 1);
    EXPECT_FALSE(layer->isPlaying());
    fx->light().showForView(101);
    EXPECT_FALSE(layer->visible());
    fx->light().showForView(100);
    EXPECT_FALSE(layer->visible());
    fx->light().showForView(24);
    EXPECT_TRUE(layer->visible());
}
