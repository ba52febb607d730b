#pragma once
// What the tests of the second and third worlds share: a level opened on a document that also
// counts resets, the world on show by its class, releases of items and taps on their parts, and
// counts of the sounds played (the stand-in library has no sound classes for the worlds, so every
// play leaves its trace line).

#include <memory>
#include <string>

#include "WorldTestKit.h"
#include "platform/events/Connections.h"

namespace worldtest {

class CountingDocument : public roomtest::TestDocument {
public:
    void resetGame(bool save = false, int level = -1) override {
        (void)save, (void)level;
        ++resets;
    }
    int resets = 0;
};

class LaterWorldTest : public WorldTest {
protected:
    void TearDown() override;
    // Opens a level at a view with the story at `story` (set before the first view is built).
    void openAt(int level, int view, int story = 0);
    template <class W>
    std::shared_ptr<W> worldAs() const {
        return std::dynamic_pointer_cast<W>(engine ? engine->wereld() : nullptr);
    }
    // Releases item `n` of the view on show with `selected` as the selected inventory item.
    void release(int n, int selected = -1);
    // Puts the finger on a part of item `n` and releases the item there.
    void tap(int n, const std::string& part, int selected = -1);
    // Forgets the sounds played so far (and the trace).
    void markSounds();
    // How often a sound has been played since the last mark, whether the library has it or not.
    int played(const std::string& sound) const;
    // A view move asked for by a rule: lets the fade run and answers the view on show.
    int settledView();
    int story() const;
    bool holds(int itemNumber) const;

    std::shared_ptr<CountingDocument> counting;
    // The document's frame step: the room engine's update, as the game's document calls it.
    platform::Connections documentStep;
};

}  // namespace worldtest
