#pragma once
// The room engine of a level made on a test document's save record (the level's item grid, world
// grid and inventory) and put on the document, as the shell's screen 2 does.

#include <memory>

#include "TestDocument.h"
#include "room/DolmTest.h"

namespace roomtest {

inline room::DolmTestRef openRoom(const std::shared_ptr<TestDocument>& doc, int level) {
    const auto& record = doc->record;
    auto engine = room::DolmTest::create(level, record.levelsArray()->at(level).asArray(),
                                         record.extraArray()->at(level).asArray(),
                                         record.inventArray()->at(level).asArray(), doc);
    doc->addChild(engine);
    return engine;
}

}  // namespace roomtest
