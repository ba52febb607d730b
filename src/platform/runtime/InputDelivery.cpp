/*
 * Maps each input command kind to one runtime call, or to the global random seed. It answers true
 * once the command is delivered. Screenshot, hash and call commands return false untouched, so the
 * caller must handle them.
 */
#include "platform/runtime/InputDelivery.h"

#include <cstdint>

#include "platform/runtime/Runtime.h"
#include "platform/time/RandomSource.h"

namespace platform {

bool deliverInput(Runtime& runtime, const InputCommand& c) {
    switch (c.kind) {
        case InputCommand::Kind::Tap:
            // A tap is a press and release at the same point within one frame, with no move
            // between them.
            runtime.down(c.x, c.y);
            runtime.up(c.x, c.y);
            return true;
        case InputCommand::Kind::Down:
            runtime.down(c.x, c.y);
            return true;
        case InputCommand::Kind::Move:
            runtime.move(c.x, c.y);
            return true;
        case InputCommand::Kind::Up:
            runtime.up(c.x, c.y);
            return true;
        case InputCommand::Kind::Key:
            // parse stores the non-negative key code in x.
            runtime.key(static_cast<unsigned>(c.x));
            return true;
        case InputCommand::Kind::Activate:
            runtime.activate();
            return true;
        case InputCommand::Kind::Deactivate:
            runtime.deactivate();
            return true;
        case InputCommand::Kind::Seed:
            // parse stores the non-negative seed in x, so the cast to unsigned keeps its value.
            setRandomSeed(static_cast<std::uint64_t>(c.x));
            return true;
        case InputCommand::Kind::Screenshot:
        case InputCommand::Kind::Hash:
        case InputCommand::Kind::Call:
            return false;
    }
    return false;
}

}  // namespace platform
