/*
 * Maps each symbol kind to a lowercase name; a value outside the five enumerators falls through
 * the switch to "clip".
 */
#include "platform/library/SymbolDef.h"

namespace platform {

const char* symbolKindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip:
            return "clip";
        case SymbolKind::Shape:
            return "shape";
        case SymbolKind::Text:
            return "text";
        case SymbolKind::Bitmap:
            return "bitmap";
        case SymbolKind::Sound:
            return "sound";
    }
    return "clip";
}

}  // namespace platform
