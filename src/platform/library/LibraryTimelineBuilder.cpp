#include "platform/library/LibraryTimelineBuilder.h"

#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {

SymbolLibrary::SymbolLibrary() {
    // Clips of this session take their timelines from here.
    TimelineBuilder::install(std::make_shared<LibraryTimelineBuilder>());
}

ClipDefRef LibraryTimelineBuilder::timelineOf(std::string_view symbol) const {
    SymbolDefRef def = SymbolLibrary::current().find(symbol);
    if (!def || def->kind != SymbolKind::Clip) return nullptr;
    // Shares the symbol's ownership: the timeline lives as long as a clip plays it.
    return ClipDefRef(def, &def->clip);
}

DisplayObjectRef LibraryTimelineBuilder::createChild(std::string_view symbol) const {
    return ClassRegistry::current().createDisplayObject(symbol);
}

}  // namespace platform
