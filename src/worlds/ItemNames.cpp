#include "worlds/ItemNames.h"

#include <utility>

namespace worlds {

std::vector<std::string> itemNameTable(bool namesHotPans) {
    std::vector<std::string> names(kItemNameCount, "???");
    static const std::pair<int, const char*> kNamed[] = {
        {1, "white dolm"},
        {2, "black dolm"},
        {5, "hair"},
        {6, "wool"},
        {7, "net"},
        {8, "golden tooth"},
        {9, "liquid gold"},
        {10, "golden key"},
        {12, "bird shit"},
        {13, "grass"},
        {15, "fat duck"},
        {21, "oven glove"},
        {22, "strong rope"},
        {25, "grilled duck"},
        {51, "scissors"},
        {52, "knitting needle"},
        {53, "fish"},
        {54, "matches"},
        {55, "wood"},
        {56, "pan"},
        {57, "pan with water"},
        {58, "pan with milk"},
        {59, "pan with warm milk"},
        {60, "binoculars"},
        {63, "grilled fish"},
        {71, "key"},
        {72, "key"},
    };
    for (const auto& [item, name] : kNamed) names[static_cast<std::size_t>(item)] = name;
    if (namesHotPans) {
        names[77] = "pan with hot water";
        names[78] = "pan with hot milk";
    }
    return names;
}

}  // namespace worlds
