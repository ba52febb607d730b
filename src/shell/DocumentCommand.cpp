#include "shell/DocumentCommand.h"

#include "platform/core/Trace.h"
#include "shell/SaveRecord.h"

namespace shell {

using platform::Value;

namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

}  // namespace

bool DocumentCommand::run(Document& document, const std::vector<std::string>& words) {
    if (words.empty()) return false;
    // Numbers as the calls take them (whole numbers, as the language's int conversion makes them).
    std::vector<int> a;
    for (std::size_t i = 1; i < words.size(); ++i)
        a.push_back(platform::toInt32(platform::stringToNumber(words[i])));
    const std::string& op = words[0];
    const std::size_t n = a.size();
    if (op == "openScreen" && n >= 1 && n <= 2) {
        document.openScreen(a[0], n == 2 ? a[1] : -1);
    } else if (op == "saveGame" && n == 5) {
        // A list cannot be written: the grid and inventory parts must be -1 (unchanged).
        if (a[1] != Document::kUnchanged || a[2] != Document::kUnchanged || a[3] != Document::kUnchanged) {
            platform::trace("document call: saveGame takes -1 for its grids and inventory: " + joined(words));
            return false;
        }
        document.saveGame(a[0], std::nullopt, std::nullopt, std::nullopt, a[4]);
    } else if (op == "saveInventory" && n >= 1) {
        // The level's inventory becomes the items given, in slots 1 on (slot 0 is not a strip slot).
        InventoryList inventory(platform::Array::filled(SaveRecord::kInventorySlots, Value(0)));
        for (std::size_t i = 1; i < n; ++i) inventory.set(static_cast<int>(i), a[i]);
        document.saveGame(a[0], std::nullopt, std::nullopt, inventory, Document::kUnchanged);
    } else if (op == "saveOtherLevel" && n == 4) {
        document.saveOtherLevel(a[0], a[1], a[2], a[3]);
    } else if (op == "resetGame" && n <= 2) {
        document.resetGame(n >= 1 && a[0] != 0, n == 2 ? a[1] : -1);
    } else if (op == "saveToDisk" && n == 0) {
        document.saveToDisk();
    } else if (op == "storyProgress" && n == 1) {
        document.progressArray()->put(SaveRecord::kStoryProgress, Value(a[0]));
    } else if (op == "savedView" && n == 1) {
        // Reads only: the view a level's room saved last (each view build saves it).
        platform::trace("document: level " + std::to_string(a[0]) + " saved view " +
                        document.progressArray()->at(a[0]).toString());
    } else if (op == "storyStep" && n == 0) {
        platform::trace("document: story step " +
                        document.progressArray()->at(SaveRecord::kStoryProgress).toString());
    } else {
        platform::trace("unknown document call: " + joined(words));
        return false;
    }
    return true;
}

}  // namespace shell
