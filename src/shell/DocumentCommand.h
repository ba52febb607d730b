#pragma once
// A document call written as text, for input scripts of the headless runner: the calls that the
// room engine and the worlds make ("saveGame 2 -1 -1 -1 14", "openScreen 3 1", "saveToDisk").
// Arguments are numbers; a list argument cannot be written, so grids and inventories stay -1.
// "saveInventory L N..." stands in for an inventory list: level L's inventory becomes the items N...
// in slots 1 on (the levels that share the inventory take it too), as saveGame stores one.
// Two reads trace the save for scenario checks: "savedView L" and "storyStep".

#include <string>
#include <vector>

#include "shell/Document.h"

namespace shell {

class DocumentCommand {
public:
    // Runs one call; false with one trace line for an unknown call or wrong argument count.
    static bool run(Document& document, const std::vector<std::string>& words);
};

}  // namespace shell
