/*
 * Registers volume and pan as numeric properties on top of the base Object table, so both can be
 * read and set by name.
 */
#include "platform/sound/SoundTransform.h"

namespace platform {

const PropertyTable& SoundTransform::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        t.number<SoundTransform, &SoundTransform::volume, &SoundTransform::setVolume>("volume");
        t.number<SoundTransform, &SoundTransform::pan, &SoundTransform::setPan>("pan");
        return t;
    }();
    return table;
}

}  // namespace platform
