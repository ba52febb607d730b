/*
 * Checks that walkDisplayList reports each visible object in drawing order with its depth, world
 * transform and combined colour, and that displayListHash follows the list's state.
 */
#include <gtest/gtest.h>

#include "platform/display/RenderWalk.h"
#include "platform/display/Sprite.h"

using namespace platform;

TEST(RenderWalkTest, DrawingOrderTransformsColourAndHash) {
    auto root = std::make_shared<Sprite>();
    root->setX(10);
    root->setAlpha(0.5);
    auto a = std::make_shared<Sprite>();
    a->setName("a");
    a->setY(5);
    ColorTransformValues tint;
    tint.redMultiplier = 0.5;
    a->setColorTransform(tint);
    auto hidden = std::make_shared<Sprite>();
    hidden->setVisible(false);
    hidden->addChild(std::make_shared<Sprite>());
    auto b = std::make_shared<Sprite>();
    b->setName("b");
    b->setRotationY(30);
    root->addChild(a);
    root->addChild(hidden);
    root->addChild(b);
    std::vector<RenderItem> items;
    walkDisplayList(*root, [&](const RenderItem& i) { items.push_back(i); });
    // Root, a and b; the invisible sprite and its child are skipped.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].object, a.get());
    EXPECT_EQ(items[1].depth, 1);
    // Translation sits at indices 3 and 7: a takes root's x of 10 and its own y of 5.
    EXPECT_DOUBLE_EQ(items[1].world.m[3], 10);
    EXPECT_DOUBLE_EQ(items[1].world.m[7], 5);
    // Alpha 0.5 comes from root, red 0.5 from a's own tint.
    EXPECT_DOUBLE_EQ(items[1].color.alphaMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(items[1].color.redMultiplier, 0.5);
    EXPECT_EQ(items[2].object, b.get());
    // Rotation about the y axis leaves b's transform no longer flat.
    EXPECT_FALSE(items[2].world.is2D());

    auto before = displayListHash(*root);
    EXPECT_EQ(before, displayListHash(*root));
    b->setX(1);
    EXPECT_NE(before, displayListHash(*root));
}
