#pragma once
// Every item the worlds name, in one table: its number, the name the speech cloud shows when the
// player selects it, and the constant the rules use. The worlds' item-name table is made from it.

#include <string_view>

namespace worlds {

struct Item {
    int number;
    std::string_view name;
    bool firstWorldOnly = false;  // named in level 1 only; "???" in the later worlds

    constexpr operator int() const { return number; }
};

namespace items {

inline constexpr Item kWhiteDolm{1, "white dolm"};
inline constexpr Item kBlackDolm{2, "black dolm"};
inline constexpr Item kHair{5, "hair"};
inline constexpr Item kWool{6, "wool"};
inline constexpr Item kNet{7, "net"};
inline constexpr Item kGoldenTooth{8, "golden tooth"};
inline constexpr Item kLiquidGold{9, "liquid gold"};
inline constexpr Item kGoldenKey{10, "golden key"};
inline constexpr Item kBirdShit{12, "bird shit"};
inline constexpr Item kGrass{13, "grass"};
inline constexpr Item kFatDuck{15, "fat duck"};
inline constexpr Item kOvenGlove{21, "oven glove"};
inline constexpr Item kStrongRope{22, "strong rope"};
inline constexpr Item kGrilledDuck{25, "grilled duck"};
inline constexpr Item kScissors{51, "scissors"};
inline constexpr Item kKnittingNeedle{52, "knitting needle"};
inline constexpr Item kFish{53, "fish"};
inline constexpr Item kMatches{54, "matches"};
inline constexpr Item kWood{55, "wood"};
inline constexpr Item kPan{56, "pan"};
inline constexpr Item kPanWithWater{57, "pan with water"};
inline constexpr Item kPanWithMilk{58, "pan with milk"};
inline constexpr Item kPanWithWarmMilk{59, "pan with warm milk"};
inline constexpr Item kBinoculars{60, "binoculars"};
inline constexpr Item kGrilledFish{63, "grilled fish"};
inline constexpr Item kCeilingKey{71, "key"};  // behind the web on the ceiling; it opens the box bed
inline constexpr Item kSecondKey{72, "key"};
inline constexpr Item kPanWithHotWater{77, "pan with hot water", true};
inline constexpr Item kPanWithHotMilk{78, "pan with hot milk", true};

// The whole table, in number order.
inline constexpr Item kAll[] = {
    kWhiteDolm,      kBlackDolm,       kHair,       kWool,        kNet,        kGoldenTooth, kLiquidGold,
    kGoldenKey,      kBirdShit,        kGrass,      kFatDuck,     kOvenGlove,  kStrongRope,  kGrilledDuck,
    kScissors,       kKnittingNeedle,  kFish,       kMatches,     kWood,       kPan,         kPanWithWater,
    kPanWithMilk,    kPanWithWarmMilk, kBinoculars, kGrilledFish, kCeilingKey, kSecondKey,   kPanWithHotWater,
    kPanWithHotMilk,
};

}  // namespace items
}  // namespace worlds
