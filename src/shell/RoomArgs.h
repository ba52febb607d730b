#pragma once
// What the document hands the room engine of a level, as one checked bundle through the class
// registry: the level, its three save views (sharing the save's arrays, so the room's writes are
// what the next flush stores) and the document, held weakly (the document owns the room, so a
// strong reference back would make a cycle).
//
//   registry.createWith("DolmTest", RoomArgs{level, items, world, inventory, document});
//   // the room's side: registry.registerWith<DolmTest, RoomArgs>("DolmTest");
//   //                  DolmTest(const RoomArgs& args); ... if (auto doc = args.document.lock()) ...

#include <memory>
#include <string>

#include "shell/Document.h"
#include "shell/InventoryList.h"
#include "shell/ItemStateGrid.h"
#include "shell/WorldStateGrid.h"

namespace shell {

struct RoomArgs {
    // Empty when the bundle is usable; else what is wrong with it (for the one trace line of a
    // refused construction).
    std::string problem() const;

    int level = 0;
    ItemStateGrid items;
    WorldStateGrid world;
    InventoryList inventory;
    std::weak_ptr<Document> document;
};

}  // namespace shell
