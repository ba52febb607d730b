#pragma once
// Inventory item numbers that the rules of levels 2 and 3 name (the names are those of the
// item-name table).

namespace worlds::inventory {

inline constexpr int kWhiteDolm = 1;
inline constexpr int kBlackDolm = 2;
inline constexpr int kHair = 5;
inline constexpr int kWool = 6;
inline constexpr int kNet = 7;
inline constexpr int kBirdShit = 12;
inline constexpr int kGrass = 13;
inline constexpr int kFatDuck = 15;
inline constexpr int kScissors = 51;
inline constexpr int kFish = 53;
inline constexpr int kPan = 56;
inline constexpr int kPanWithWater = 57;
inline constexpr int kPanWithMilk = 58;
inline constexpr int kBinoculars = 60;
// The two hot pans of level 1 (unnamed in levels 2 and 3).
inline constexpr int kPanWithHotWater = 77;
inline constexpr int kPanWithHotMilk = 78;

}  // namespace worlds::inventory
