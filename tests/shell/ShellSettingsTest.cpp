/*
 * Checks the shape of ShellSettings::defaults(): eight tracking entries, seven link groups whose
 * first group repeats the first social link, and eight ad unit slots whose first and last are
 * empty.
 */
#include <gtest/gtest.h>

#include "shell/ShellSettings.h"

using shell::ShellSettings;

TEST(ShellSettingsTest, PlaceholdersHaveTheTablesShapes) {
    const ShellSettings s = ShellSettings::defaults();
    ASSERT_EQ(s.trackingArray.size(), 8u);
    EXPECT_EQ(s.trackingArray[0], platform::Value(0));
    EXPECT_EQ(s.trackingArray[7], s.trackingArray[2]);
    EXPECT_EQ(s.urlArray.size(), 7u);
    for (const auto& link : s.urlArray[0]) EXPECT_EQ(link, s.socialArray[0]);
    ASSERT_EQ(s.adUnitArrays.size(), 8u);
    EXPECT_FALSE(s.adUnitArrays[7].has_value());
    EXPECT_FALSE(s.adUnitArrays[0].has_value());
    EXPECT_EQ((*s.adUnitArrays[6])[3].size(), std::string("ca-app-pub-").size() + 16 + 1 + 10);
}
